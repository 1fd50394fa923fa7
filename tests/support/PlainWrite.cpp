// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PlainWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "loadout/Backup.h"

namespace testsupport {
namespace {

using loadout::FileResult;
using loadout::FileStatus;

// Every failure built here is tagged FailedStep::Write, even one from open or close; only the
// status tells them apart.
FileResult Failure(FileStatus status, int error) {
  return {status, loadout::SystemDetail(loadout::FailedStep::Write, error)};
}

// Writes all `count` bytes at `offset`, resuming after a partial pwrite and retrying on EINTR;
// returns 0 or the errno. A pwrite that writes nothing yields EIO, so the loop cannot spin.
int WriteFully(int fd, const std::uint8_t* bytes, std::size_t count, off_t offset) {
  while (count > 0) {
    const ssize_t n = ::pwrite(fd, bytes, count, offset);
    if (n > 0) {
      bytes += n;
      count -= static_cast<std::size_t>(n);
      offset += n;
    } else if (n == 0) {
      return EIO;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

// Block g goes to BlockOffset[g]; the first error stops the loop before any sync, so fdatasync
// runs only when every block went out.
int WriteEach(int fd, const loadout::BlockSet& blocks) {
  for (std::size_t g = 0; g < blocks.size(); ++g) {
    const loadout::BlockBytes bytes = loadout::EncodeBlock(blocks[g]);
    if (const int error = WriteFully(fd, bytes.data(), bytes.size(), loadout::BlockOffset[g]))
      return error;
  }
  return ::fdatasync(fd) == 0 ? 0 : errno;
}

}  // namespace

FileResult WriteLoadout(const std::string& path, const loadout::BlockSet& blocks) {
  // No O_CREAT: the file must already exist.
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return Failure(FileStatus::CannotOpen, errno);
  const int error = WriteEach(fd, blocks);
  // A write or sync error outranks a close error; close's errno counts only when all before it
  // succeeded.
  if (::close(fd) != 0 && error == 0) return Failure(FileStatus::IoError, errno);
  if (error != 0) return Failure(FileStatus::IoError, error);
  return {};
}

FileResult MakeBackupOnce(const std::string& path) {
  const int source = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (source < 0) return Failure(FileStatus::BackupFailed, errno);
  bool made = false;
  FileResult result =
      loadout::MakeBackupOnce(loadout::BackupPath(path), loadout::FileHandle::Borrow(source), made);
  // The descriptor is closed here after the backup; a close failure counts only if the backup
  // succeeded, and `made` is not reported.
  if (::close(source) != 0 && result.Ok()) return Failure(FileStatus::BackupFailed, errno);
  return result;
}

}  // namespace testsupport
