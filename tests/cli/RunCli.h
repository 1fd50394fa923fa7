// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace clitest {

/** What a run of the program left: its exit code and everything it wrote. */
struct Run {
  int Exit = -1;  // -1 when it did not exit normally
  std::string Out;
  std::string Err;
};

struct RunOptions {
  std::optional<std::string> Input;  // standard input; none: the program gets no standard input
  bool AsNobody = false;             // as root, run as the user "nobody", to whom file modes apply
};

/** runs the built quorix-loadout with these arguments and waits for it */
Run RunCli(const std::vector<std::string>& args, const RunOptions& options = {});

/** "quorix-loadout" and its version, as CMake's project() has it */
std::string ProgramVersion();

}  // namespace clitest
