// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/LoadFileHandle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "loadout/TextSniff.h"

namespace loadout {
namespace {

struct FileKind {
  bool Regular = false;
  std::int64_t Size = 0;
  FileIdentity Identity;
};

// Asks for the type and size only: asking for timestamps too makes the kernel stamp the next
// write with a fine-grained time, which costs a save about a fifth of its time. fstat remains
// for kernels or file systems that cannot answer.
int Examine(int fd, FileKind& kind) {
  constexpr unsigned Wanted = STATX_TYPE | STATX_SIZE | STATX_INO;
  struct statx status {};
  if (::statx(fd, "", AT_EMPTY_PATH, Wanted, &status) == 0 &&
      (status.stx_mask & Wanted) == Wanted) {
    kind = {S_ISREG(status.stx_mode),
            static_cast<std::int64_t>(status.stx_size),
            {static_cast<std::uint64_t>(makedev(status.stx_dev_major, status.stx_dev_minor)),
             status.stx_ino}};
    return 0;
  }
  struct stat fallback {};
  if (::fstat(fd, &fallback) != 0) return errno;
  kind = {
      S_ISREG(fallback.st_mode),
      fallback.st_size,
      {static_cast<std::uint64_t>(fallback.st_dev), static_cast<std::uint64_t>(fallback.st_ino)}};
  return 0;
}

// 0 when the lock is ours, EWOULDBLOCK while another save holds it, or another errno. A kernel
// without open-file-description locks gets flock, which is just as tied to the descriptor.
int TryLock(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;  // from 0 to the end, however far the file grows
  for (;;) {
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return 0;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EACCES) return EWOULDBLOCK;
    if (errno != EINVAL) return errno;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EINTR) return errno;
  }
}

// pwrite of all `count` bytes, going on after short writes; 0 or the errno.
int WriteFully(int fd, const std::uint8_t* bytes, std::size_t count, std::int64_t offset) {
  while (count > 0) {
    const ssize_t n = ::pwrite(fd, bytes, count, static_cast<off_t>(offset));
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

FileResult TooShort(std::int64_t size) {
  return {FileStatus::TooShort, "the file holds " + std::to_string(size) + " bytes and at least " +
                                    std::to_string(MinFileSize) + " are needed"};
}

}  // namespace

FileResult SystemFailure(FileStatus status, int error) { return {status, std::strerror(error)}; }

BlockSet BlocksOf(const SpanBytes& span) {
  BlockSet blocks{};
  for (std::size_t g = 0; g < blocks.size(); ++g) {
    const auto at = static_cast<std::size_t>(BlockOffset[g] - BlockOffset[0]);
    blocks[g] = DecodeBlock(std::span<const std::uint8_t, BlockSize>(span.data() + at, BlockSize));
  }
  return blocks;
}

SpanBytes WithBlocks(const SpanBytes& span, const BlockSet& blocks) {
  SpanBytes next = span;
  for (std::size_t g = 0; g < blocks.size(); ++g) {
    const BlockBytes bytes = EncodeBlock(blocks[g]);
    std::copy(bytes.begin(), bytes.end(),
              next.begin() + static_cast<std::ptrdiff_t>(BlockOffset[g] - BlockOffset[0]));
  }
  return next;
}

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
  identity_ = kind.Identity;
  path_ = path;
  return {};
}

FileResult LoadFileHandle::Lock(const LockWaiting& whileWaiting) const {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + SaveLockWait;
  // A blocking wait could only be bounded by a timer signal, which a library must not take
  // from its program; so the wait polls, ever less often.
  std::chrono::milliseconds pause{1};
  for (;;) {
    const int error = TryLock(fd_);
    if (error == 0) return {};
    if (error != EWOULDBLOCK) return SystemFailure(FileStatus::IoError, error);
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return {FileStatus::Busy, "the file is being saved by another program"};
    if (whileWaiting) whileWaiting();
    std::this_thread::sleep_until(std::min(now + pause, deadline));
    pause = std::min(pause * 2, std::chrono::milliseconds{50});
  }
}

// A text file is refused before its bytes can be taken for blocks, and whatever its size: a
// short note is still a note.
FileResult SpanOfFileStart(std::string_view start, std::int64_t size, const std::string& name,
                           SpanBytes& span) {
  if (LooksLikeText(start.substr(0, SniffBytes)))
    return {FileStatus::NotLoadData, name + " is a text file, not a load data file"};
  if (size < MinFileSize) return TooShort(size);
  if (start.size() < static_cast<std::size_t>(MinFileSize))
    return {FileStatus::TooShort, "the file ended before all blocks were read"};
  const auto first = start.begin() + BlockOffset[0];
  std::transform(first, first + static_cast<std::ptrdiff_t>(span.size()), span.begin(),
                 [](char c) { return static_cast<std::uint8_t>(c); });
  return {};
}

// One read from the start takes the sniff and the span alike.
FileResult LoadFileHandle::ReadSpan(SpanBytes& span) const {
  std::array<char, std::max<std::size_t>(SniffBytes, MinFileSize)> head{};
  std::size_t done = 0;
  while (done < head.size()) {
    const ssize_t n =
        ::pread(fd_, head.data() + done, head.size() - done, static_cast<off_t>(done));
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      return SystemFailure(FileStatus::IoError, errno);
    }
  }
  return SpanOfFileStart(std::string_view(head.data(), done), size_, path_, span);
}

FileResult LoadFileHandle::ReadBlocks(BlockSet& blocks) const {
  SpanBytes span{};
  if (FileResult read = ReadSpan(span); !read.Ok()) return read;
  blocks = BlocksOf(span);
  return {};
}

// All five blocks and the four gaps between them go in one write, the gaps with the bytes just
// read back under the lock, so no byte outside the blocks changes its value. The span lies in
// the file's first page, which the kernel fills in one step: a kill comes before the write or
// after it, never inside, and the file holds all groups old or all new. A write that fails
// or comes up short is not continued but undone, for the same reason.
SaveResult LoadFileHandle::WriteSpan(const SpanBytes& next, const SpanBytes& previous) const {
  ssize_t n = -1;
  do {
    n = ::pwrite(fd_, next.data(), next.size(), static_cast<off_t>(BlockOffset[0]));
  } while (n < 0 && errno == EINTR);
  if (n == static_cast<ssize_t>(next.size())) {
    if (::fdatasync(fd_) != 0)
      return {FileStatus::IoError, std::strerror(errno), FileNow::Unsure, {}, identity_};
    return {FileStatus::Ok, {}, FileNow::SavedOnDisk, {}, identity_};
  }

  const std::size_t written = n > 0 ? static_cast<std::size_t>(n) : 0;
  int error = n < 0 ? errno : 0;
  if (error == 0) {
    // Why it came up short: one byte of the old span, where the write stopped, changes nothing
    // and meets the same limit.
    const std::int64_t at = BlockOffset[0] + static_cast<std::int64_t>(written);
    if (::pwrite(fd_, previous.data() + written, 1, static_cast<off_t>(at)) < 0) error = errno;
  }
  // Undone before any message is built, which needs memory that may be lacking.
  const bool restored =
      written == 0 ||
      (WriteFully(fd_, previous.data(), written, BlockOffset[0]) == 0 && ::fdatasync(fd_) == 0);
  const FileNow now = restored ? FileNow::AsBefore : FileNow::Unsure;
  if (error != 0) return {FileStatus::WriteFailed, std::strerror(error), now, {}, identity_};
  return {FileStatus::WriteFailed,
          "the file took only " + std::to_string(written) + " of " + std::to_string(next.size()) +
              " bytes",
          now,
          {},
          identity_};
}

// A save the user was told about must survive a crash that follows it.
FileResult LoadFileHandle::Sync() const {
  if (::fdatasync(fd_) != 0) return SystemFailure(FileStatus::IoError, errno);
  return {};
}

FileResult LoadFileHandle::CheckSizeUnchanged() const {
  FileKind kind;
  if (const int error = Examine(fd_, kind); error != 0)
    return SystemFailure(FileStatus::IoError, error);
  if (kind.Size == size_) return {};
  return {FileStatus::ChangedDuringSave,
          "another program changed the file's size during the save, from " + std::to_string(size_) +
              " to " + std::to_string(kind.Size) + " bytes"};
}

FileResult LoadFileHandle::Close() {
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return SystemFailure(FileStatus::IoError, errno);
  return {};
}

}  // namespace loadout
