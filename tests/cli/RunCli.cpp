// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/cli/RunCli.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tests/support/FolderContents.h"
#include "tests/support/TempDir.h"

namespace clitest {
namespace {

// The same number serves as both the group id and the user id when a run drops to nobody.
constexpr uid_t Nobody = 65534;

// Reads the whole file as a string, byte for byte, so outputs that are not text come back
// unchanged.
std::string Load(const std::string& path) {
  const std::vector<std::uint8_t> bytes = testsupport::FileBytes(path);
  return {bytes.begin(), bytes.end()};
}

// The process environment: RunCli starts from it, and StartCli passes it on unchanged.
extern "C" char** environ;

// The test's environment with `extra` added; an entry of the same name is replaced.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& extra) {
  // An entry's name is everything before its first "=". An entry with no "=" is taken whole as the
  // name.
  std::vector<std::string> all;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    const std::string name = variable.substr(0, variable.find('='));
    // Only an extra that starts with "NAME=" replaces an entry, so PATH is not replaced by PATHS=.
    const bool replaced = std::any_of(extra.begin(), extra.end(), [&](const std::string& e) {
      return e.compare(0, name.size() + 1, name + "=") == 0;
    });
    if (!replaced) all.push_back(variable);
  }
  // The extras go last and keep their order. For example, {"ASAN_OPTIONS=..."} drops the test's
  // own ASAN_OPTIONS and appends the new one. Two extras with the same name are both kept.
  all.insert(all.end(), extra.begin(), extra.end());
  return all;
}

// Builds the null-terminated pointer array that execve needs. The pointers point into `strings`,
// so that vector must live, unresized, until the exec.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// A copy of the program in a folder that anyone may enter, for runs as nobody.
const std::string& ReachableProgram(const testsupport::TempDir& scratch) {
  // A static, so the copy is made once per process, in the scratch folder of the first call. Later
  // calls get the same path whatever folder they pass.
  static const std::string Copy = [&] {
    std::string path = scratch.File("quorix-loadout");
    const std::vector<std::uint8_t> bytes = testsupport::FileBytes(QWL_CLI_PATH);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // If the copy cannot be made, the built program is used instead, and that choice is also kept
    // for the rest of the process.
    if (file == nullptr) return std::string(QWL_CLI_PATH);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written || ::chmod(path.c_str(), 0755) != 0)
      return std::string(QWL_CLI_PATH);
    return path;
  }();
  return Copy;
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void Exec(const char* program, char** argv, char** envp, const std::string& in,
                       const std::string& out, const std::string& err, bool asNobody,
                       const std::optional<std::size_t>& dataLimit = std::nullopt,
                       const std::optional<std::size_t>& fileSizeLimit = std::nullopt) {
  // With no input file, standard input is closed rather than inherited from the test runner. Exit
  // code 126 marks a failure to set up the child; 127 marks a failed exec.
  if (!in.empty()) {
    const int fd = ::open(in.c_str(), O_RDONLY);
    if (fd < 0 || ::dup2(fd, STDIN_FILENO) < 0) ::_exit(126);
  } else {
    ::close(STDIN_FILENO);
  }
  // O_TRUNC matters because every run reuses the same two files, so output left from an earlier
  // run must not show.
  const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (outFd < 0 || errFd < 0 || ::dup2(outFd, STDOUT_FILENO) < 0 ||
      ::dup2(errFd, STDERR_FILENO) < 0)
    ::_exit(126);
  // The group is set before the user, because once the user id is nobody the process may no longer
  // change its group. Without root, the run goes on quietly as the current user.
  if (asNobody && ::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
    ::_exit(126);
  if (dataLimit) {
    const rlimit limit{*dataLimit, *dataLimit};
    if (::setrlimit(RLIMIT_DATA, &limit) != 0) ::_exit(126);
  }
  if (fileSizeLimit) {
    // The signal's default, whatever the test runner left: what the program does with it is
    // its own.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    // The soft and hard limits are the same, so the program cannot raise its own limit. Limits
    // carry across execve into the program, or into a wrapper and what it starts.
    const rlimit limit{*fileSizeLimit, *fileSizeLimit};
    if (::sigaction(SIGXFSZ, &byDefault, nullptr) != 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
      ::_exit(126);
  }
  ::execve(program, argv, envp);
  ::_exit(127);
}

// The program path becomes argv[0], followed by the arguments.
std::vector<std::string> Words(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

}  // namespace

Run RunCli(const std::vector<std::string>& args, const RunOptions& options) {
  // The outputs go to files, so a long output never blocks the program on a full pipe.
  static const testsupport::TempDir Scratch;
  // An empty path tells Exec to close standard input.
  const std::string in = options.Input ? Scratch.File("stdin") : "";
  const std::string out = Scratch.File("stdout");
  const std::string err = Scratch.File("stderr");
  Run run;
  // If setting up fails, the Run is returned as it was default-constructed, without running
  // anything.
  if (options.Input && !testsupport::StoreFile(in, *options.Input)) return run;
  // As "nobody" the program must still write its outputs into the scratch folder.
  std::string program = QWL_CLI_PATH;
  if (options.AsNobody) {
    ::chmod(Scratch.Path().c_str(), 0777);
    for (const std::string& file : {out, err}) {
      if (!testsupport::StoreFile(file, "")) return run;
      ::chmod(file.c_str(), 0666);
    }
    if (::geteuid() == 0) program = ReachableProgram(Scratch);
  }
  // A data limit always picks the plain build, even over the copy made for nobody.
  if (options.DataLimit) program = QWL_PLAIN_CLI_PATH;
  std::vector<std::string> words = Words(program, args);
  // A wrapper goes in front and is the one executed. With Under {"/usr/bin/timeout", "20"}, the
  // exec runs /usr/bin/timeout with argv "timeout 20 PROGRAM ARGS...".
  if (!options.Under.empty()) {
    words.insert(words.begin(), options.Under.begin(), options.Under.end());
    program = options.Under.front();
  }
  std::vector<std::string> environment = EnvironmentWith(options.Environment);
  std::vector<char*> argv = Pointers(words);
  std::vector<char*> envp = Pointers(environment);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0)
    Exec(program.c_str(), argv.data(), envp.data(), in, out, err, options.AsNobody,
         options.DataLimit, options.FileSizeLimit);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return run;
  // A run killed by a signal has Exit -1 and its signal in Signal; one that exits normally has
  // Signal 0.
  run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  // The outputs are read before returning, because the next run truncates the same files.
  run.Out = Load(out);
  run.Err = Load(err);
  return run;
}

// Starts the program without waiting and returns its pid, or a negative value if fork fails. It
// runs with the test's environment, no privilege drop and no limits, and its outputs go to
// /dev/null. `input` names a file to use as standard input, and an empty one closes it. The caller
// must pass the pid to WaitCli to reap the child.
int StartCli(const std::vector<std::string>& args, const std::string& input) {
  std::vector<std::string> words = Words(QWL_CLI_PATH, args);
  std::vector<char*> argv = Pointers(words);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) Exec(QWL_CLI_PATH, argv.data(), environ, input, "/dev/null", "/dev/null", false);
  return child;
}

// Returns -1 for a bad pid, a failed wait, or a child killed by a signal; otherwise it returns the
// exit code.
int WaitCli(int pid) {
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ProgramVersion() { return std::string("quorix-loadout ") + QWL_VERSION; }

}  // namespace clitest
