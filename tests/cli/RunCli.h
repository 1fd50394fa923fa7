// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace clitest {

/** What a run of the program left: its exit code and everything it wrote. */
struct Run {
  int Exit = -1;   // -1 when it did not exit normally
  int Signal = 0;  // the signal that ended it, if one did
  std::string Out;
  std::string Err;
};

struct RunOptions {
  std::optional<std::string> Input;  // standard input; none: the program gets no standard input
  // As root, run as the user "nobody", to whom file modes apply. The build folder may be one
  // that nobody cannot enter (a clone in a 0700 folder), so nobody runs a copy of the program.
  bool AsNobody = false;
  std::vector<std::string> Environment{};  // NAME=VALUE, added to or replacing the test's own
  // A limit on the program's data (RLIMIT_DATA, which binds malloc), under which a build
  // without sanitizers runs, so that a failed allocation fails as it would for a user.
  std::optional<std::size_t> DataLimit{};
  // A limit on the size of the files the program writes (RLIMIT_FSIZE, which binds root too),
  // as prlimit sets it; SIGXFSZ is left at its default, as a shell starts the program.
  std::optional<std::size_t> FileSizeLimit{};
  // A command the program runs under, as a user types it before the program's name: strace
  // with its fault injection, prlimit. Its first word is the full path of that command.
  std::vector<std::string> Under{};
};

/** runs the built quorix-loadout with these arguments and waits for it */
Run RunCli(const std::vector<std::string>& args, const RunOptions& options = {});

/**
 * starts quorix-loadout with standard input from the file `input` and its output discarded,
 * for runs side by side; WaitCli gives its exit code (-1 when it did not exit normally)
 */
int StartCli(const std::vector<std::string>& args, const std::string& input);
int WaitCli(int pid);

/** "quorix-loadout" and its version, as CMake's project() has it */
std::string ProgramVersion();

}  // namespace clitest
