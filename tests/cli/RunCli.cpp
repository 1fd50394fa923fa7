// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/cli/RunCli.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/FolderContents.h"
#include "tests/support/TempDir.h"

namespace clitest {
namespace {

constexpr uid_t Nobody = 65534;

bool Store(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

std::string Load(const std::string& path) {
  const std::vector<std::uint8_t> bytes = testsupport::FileBytes(path);
  return {bytes.begin(), bytes.end()};
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void Exec(const std::vector<std::string>& args, const std::string& in,
                       const std::string& out, const std::string& err, bool asNobody) {
  if (!in.empty()) {
    const int fd = ::open(in.c_str(), O_RDONLY);
    if (fd < 0 || ::dup2(fd, STDIN_FILENO) < 0) ::_exit(126);
  } else {
    ::close(STDIN_FILENO);
  }
  const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (outFd < 0 || errFd < 0 || ::dup2(outFd, STDOUT_FILENO) < 0 ||
      ::dup2(errFd, STDERR_FILENO) < 0)
    ::_exit(126);
  if (asNobody && ::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
    ::_exit(126);
  std::vector<char*> argv{const_cast<char*>(QWL_CLI_PATH)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ::execv(QWL_CLI_PATH, argv.data());
  ::_exit(127);
}

}  // namespace

Run RunCli(const std::vector<std::string>& args, const RunOptions& options) {
  // The outputs go to files, so a long output never blocks the program on a full pipe.
  static const testsupport::TempDir scratch;
  const std::string in = options.Input ? scratch.File("stdin") : "";
  const std::string out = scratch.File("stdout");
  const std::string err = scratch.File("stderr");
  Run run;
  if (options.Input && !Store(in, *options.Input)) return run;
  // As "nobody" the program must still write its outputs into the scratch folder.
  if (options.AsNobody) {
    ::chmod(scratch.Path().c_str(), 0777);
    for (const std::string& file : {out, err}) {
      if (!Store(file, "")) return run;
      ::chmod(file.c_str(), 0666);
    }
  }
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) Exec(args, in, out, err, options.AsNobody);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return run;
  run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Out = Load(out);
  run.Err = Load(err);
  return run;
}

std::string ProgramVersion() { return std::string("quorix-loadout ") + QWL_VERSION; }

}  // namespace clitest
