// SPDX-License-Identifier: GPL-3.0-or-later
// The link seams of a save's system calls: this file's definitions take the place of the C
// library's for every caller in the test binary. DataSyncFault's fdatasync shares them.
#include "tests/support/SaveSteps.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdio>

#include "tests/support/DataSyncFault.h"

namespace {

constexpr std::size_t StepCount = 9;

// Shared by the seams below and the scoped helpers; Calls counts every call at the step, whether
// or not an action or fault is set.
struct StepSeam {
  std::function<void()> Action;
  int ActAt = 1;  // the call that runs the action
  int Calls = 0;
  bool Reached = false;
  int FailWith = 0;
  int FailTimes = -1;  // how many calls fail; -1 all
  int Failed = 0;
};

// A function-local static, built on first use, so a call reaching a seam before main still finds
// it.
std::array<StepSeam, StepCount>& Seams() {
  static std::array<StepSeam, StepCount> seams;
  return seams;
}

StepSeam& SeamOf(testsupport::SaveStep step) { return Seams()[static_cast<std::size_t>(step)]; }

// The bytes the next writes take while a ShortWrite lives, in turn, and how many it cut.
struct Shortening {
  std::vector<std::size_t> Takes;
  std::size_t Next = 0;
  int Cut = 0;
};

Shortening& Shorten() {
  static Shortening shortening;
  return shortening;
}

// Next moves on only when a write is cut: with {100, 40}, a 500-byte write sends 100 (Cut 1), a
// 30-byte write passes whole, a 60-byte one sends 40 (Cut 2), later writes pass whole.
std::size_t Shortened(std::size_t count) {
  Shortening& shorten = Shorten();
  if (shorten.Next >= shorten.Takes.size() || count <= shorten.Takes[shorten.Next]) return count;
  ++shorten.Cut;
  return shorten.Takes[shorten.Next++];
}

// 0 to go on to the kernel, or the errno to fail with.
int Enter(testsupport::SaveStep step) {
  StepSeam& seam = SeamOf(step);
  ++seam.Calls;
  // The action runs once, at the first call whose count reaches ActAt, and before the fault check,
  // so an action and a fault at one step act on the same call.
  if (seam.Action && !seam.Reached && seam.Calls >= seam.ActAt) {
    seam.Reached = true;
    seam.Action();
  }
  // A negative FailTimes fails every call; otherwise only the first FailTimes calls fail.
  if (seam.FailWith != 0 && (seam.FailTimes < 0 || seam.Failed < seam.FailTimes)) {
    ++seam.Failed;
    return seam.FailWith;
  }
  return 0;
}

// A descriptor fstat cannot describe counts as a file, so its fsync is taken as the Backup step.
bool IsFolder(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

// Only the copy without a name is stepped into; every other open goes straight on.
extern "C" int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  // The mode argument exists only with O_CREAT or O_TMPFILE; O_TMPFILE includes O_DIRECTORY's bit,
  // hence the full-mask comparison rather than a nonzero test.
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, unsigned int));
    va_end(arguments);
  }
  if ((flags & O_TMPFILE) == O_TMPFILE) {
    if (const int error = Enter(testsupport::SaveStep::Unnamed); error != 0) {
      errno = error;
      return -1;
    }
  }
  // The kernel is reached through syscall, not the C library's wrapper, which would resolve back
  // to this definition.
  return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

extern "C" int fsync(int fd) {
  const int error =
      Enter(IsFolder(fd) ? testsupport::SaveStep::FolderSync : testsupport::SaveStep::Backup);
  if (error != 0) {
    errno = error;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd) {
  const int error = Enter(testsupport::SaveStep::Sync);
  if (error != 0) {
    errno = error;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

extern "C" ssize_t pwrite(int fd, const void* bytes, std::size_t count, off_t offset) {
  const int error = Enter(testsupport::SaveStep::Write);
  if (error != 0) {
    errno = error;
    return -1;
  }
  // The result is the kernel's count for the possibly shortened length, so the caller sees a short
  // write with no error.
  return ::syscall(SYS_pwrite64, fd, bytes, Shortened(count), offset);
}

// The standard streams go straight on: a test's own output is never cut or counted.
extern "C" ssize_t write(int fd, const void* bytes, std::size_t count) {
  if (fd <= STDERR_FILENO) return ::syscall(SYS_write, fd, bytes, count);
  const int error = Enter(testsupport::SaveStep::TextWrite);
  if (error != 0) {
    errno = error;
    return -1;
  }
  return ::syscall(SYS_write, fd, bytes, Shortened(count));
}

extern "C" int openat(int dir, const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, unsigned int));
    va_end(arguments);
  }
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    // O_CREAT wins when both flags are given; an openat with neither passes through uncounted.
    const testsupport::SaveStep step =
        (flags & O_CREAT) != 0 ? testsupport::SaveStep::Create : testsupport::SaveStep::Unnamed;
    if (const int error = Enter(step); error != 0) {
      errno = error;
      return -1;
    }
  }
  return static_cast<int>(::syscall(SYS_openat, dir, path, flags, mode));
}

extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) {
  const int error = Enter(testsupport::SaveStep::Replace);
  if (error != 0) {
    errno = error;
    return -1;
  }
  // renameat is the renameat2 system call with no flags; it counts as Replace, while renameat2
  // below counts as Place.
  return static_cast<int>(::syscall(SYS_renameat2, fromDir, from, toDir, to, 0));
}

extern "C" int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  const int error = Enter(testsupport::SaveStep::Place);
  if (error != 0) {
    errno = error;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_linkat, fromDir, from, toDir, to, flags));
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to,
                         unsigned int flags) {
  const int error = Enter(testsupport::SaveStep::Place);
  if (error != 0) {
    errno = error;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
}

namespace testsupport {

// A fault at the same step stays as it is: the two may be combined.
AtSaveStep::AtSaveStep(SaveStep step, std::function<void()> action, int call) : step_(step) {
  StepSeam& seam = SeamOf(step);
  seam.Action = std::move(action);
  seam.ActAt = call;
  // Counting restarts, so `call` counts from this object's construction, not from the process
  // start.
  seam.Calls = 0;
  seam.Reached = false;
}

AtSaveStep::~AtSaveStep() { SeamOf(step_).Action = nullptr; }

bool AtSaveStep::Reached() const { return SeamOf(step_).Reached; }

ShortWrite::ShortWrite(std::size_t bytes) : ShortWrite(std::vector<std::size_t>{bytes}) {}

ShortWrite::ShortWrite(std::vector<std::size_t> takes) { Shorten() = {std::move(takes), 0, 0}; }

ShortWrite::~ShortWrite() { Shorten() = {}; }

int ShortWrite::Cut() const { return Shorten().Cut; }

SaveStepFault::SaveStepFault(SaveStep step, int error, int times) : step_(step) {
  SeamOf(step).FailWith = error;
  SeamOf(step).FailTimes = times;
  SeamOf(step).Failed = 0;
}

SaveStepFault::~SaveStepFault() { SeamOf(step_).FailWith = 0; }

int SaveStepFault::Failed() const { return SeamOf(step_).Failed; }

DataSyncFault::DataSyncFault(int error) : fault_(SaveStep::Sync, error) {}

DataSyncFault::~DataSyncFault() = default;

int DataSyncFault::Failed() const { return fault_.Failed(); }

bool KillInside(SaveStep step, const std::function<void()>& save) {
  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) return false;
  // Flushing first keeps output buffered before the fork from being written by both processes.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    // In the child, reaching the step writes one byte and then waits to be killed; _exit skips the
    // child's destructors and stdio flushing.
    const AtSaveStep stop(step, [&] {
      const char here = 'x';
      if (::write(ready[1], &here, 1) != 1) ::_exit(3);  // the parent sees no stop
      for (;;) ::pause();                                // until the SIGKILL
    });
    save();
    ::_exit(0);  // the step was never reached
  }
  ::close(ready[1]);
  char here = 0;
  ssize_t n = 0;
  // Blocks until the child writes its byte (n 1) or its write end closes because it ended without
  // stopping (n 0); a failed fork leaves no write end, so it also reads 0.
  do n = ::read(ready[0], &here, 1);
  while (n < 0 && errno == EINTR);
  ::close(ready[0]);
  if (child < 0) return false;
  // Only a child that stopped at the step is killed; one that ended by itself is just reaped.
  if (n == 1) ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child that exited with 0 or 3 does not count as killed inside the step.
  return n == 1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace testsupport
