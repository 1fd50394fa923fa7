// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/LoadFileHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace loadout {
namespace {

struct FileKind {
  bool Regular = false;
  std::int64_t Size = 0;
};

// Asks for the type and size only: asking for timestamps too makes the kernel stamp the next
// write with a fine-grained time, which costs a save about a fifth of its time. fstat remains
// for kernels or file systems that cannot answer.
int Examine(int fd, FileKind& kind) {
  constexpr unsigned Wanted = STATX_TYPE | STATX_SIZE;
  struct statx status {};
  if (::statx(fd, "", AT_EMPTY_PATH, Wanted, &status) == 0 &&
      (status.stx_mask & Wanted) == Wanted) {
    kind = {S_ISREG(status.stx_mode), static_cast<std::int64_t>(status.stx_size)};
    return 0;
  }
  struct stat fallback {};
  if (::fstat(fd, &fallback) != 0) return errno;
  kind = {S_ISREG(fallback.st_mode), fallback.st_size};
  return 0;
}

FileResult ReadBlock(int fd, std::int64_t offset, BlockBytes& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done,
                              static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0) {
      return {FileStatus::IoError, "the file ended before all blocks were read"};
    } else if (errno != EINTR) {
      return SystemFailure(FileStatus::IoError, errno);
    }
  }
  return {};
}

FileResult WriteBlock(int fd, std::int64_t offset, const BlockBytes& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                               static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0) {
      return {FileStatus::IoError, "the file took no more bytes"};
    } else if (errno != EINTR) {
      return SystemFailure(FileStatus::IoError, errno);
    }
  }
  return {};
}

FileResult TooShort(std::int64_t size) {
  return {FileStatus::TooShort, "the file holds " + std::to_string(size) + " bytes and at least " +
                                    std::to_string(MinFileSize) + " are needed"};
}

}  // namespace

FileResult SystemFailure(FileStatus status, int error) { return {status, std::strerror(error)}; }

LoadFileHandle::~LoadFileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

// O_NONBLOCK keeps the open of a FIFO or device from hanging before it can be refused; it
// means nothing for a regular file.
FileResult LoadFileHandle::Open(const std::string& path, Access access) {
  const int mode = access == Access::ReadOnly ? O_RDONLY : O_RDWR;
  const int fd = ::open(path.c_str(), mode | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return SystemFailure(FileStatus::CannotOpen, errno);
  fd_ = fd;

  FileKind kind;
  if (const int error = Examine(fd, kind); error != 0)
    return SystemFailure(FileStatus::CannotOpen, error);
  if (!kind.Regular) return {FileStatus::CannotOpen, "not a regular file"};
  size_ = kind.Size;
  return {};
}

FileResult LoadFileHandle::ReadBlocks(BlockSet& blocks) const {
  if (size_ < MinFileSize) return TooShort(size_);
  BlockSet read{};
  for (std::size_t g = 0; g < read.size(); ++g) {
    BlockBytes bytes{};
    if (FileResult result = ReadBlock(fd_, BlockOffset[g], bytes); !result.Ok()) return result;
    read[g] = DecodeBlock(bytes);
  }
  blocks = read;
  return {};
}

// A shorter file grows to hold the last block; the gaps a write skips stay unwritten holes.
FileResult LoadFileHandle::WriteBlocks(const BlockSet& blocks) const {
  for (std::size_t g = 0; g < blocks.size(); ++g) {
    const BlockBytes bytes = EncodeBlock(blocks[g]);
    if (FileResult result = WriteBlock(fd_, BlockOffset[g], bytes); !result.Ok()) return result;
  }
  // A save the user was told about must survive a crash that follows it.
  if (::fdatasync(fd_) != 0) return SystemFailure(FileStatus::IoError, errno);
  return {};
}

FileResult LoadFileHandle::Close() {
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return SystemFailure(FileStatus::IoError, errno);
  return {};
}

}  // namespace loadout
