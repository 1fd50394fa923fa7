// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/DataSyncFault.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace {
int failWith = 0;
int failed = 0;
}  // namespace

// Takes the place of the C library's fdatasync for every caller in the test binary.
extern "C" int fdatasync(int fd) {
  if (failWith != 0) {
    ++failed;
    errno = failWith;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

namespace testsupport {

DataSyncFault::DataSyncFault(int error) {
  failWith = error;
  failed = 0;
}

DataSyncFault::~DataSyncFault() { failWith = 0; }

int DataSyncFault::Failed() const { return failed; }

}  // namespace testsupport
