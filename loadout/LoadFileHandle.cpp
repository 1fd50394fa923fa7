// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/LoadFileHandle.h"

#include <algorithm>
#include <thread>

#include "loadout/SpanBlocks.h"
#include "loadout/TextSniff.h"

namespace loadout {
namespace {

FileResult TooShort(std::int64_t size) {
  FailureDetail detail;
  detail.Size = size;
  detail.Needed = MinFileSize;
  detail.Step = FailedStep::Read;
  return {FileStatus::TooShort, detail};
}

}  // namespace

FileResult SystemFailure(FileStatus status, FailedStep step, const SystemError& error) {
  return {status, SystemDetail(step, error)};
}

LoadFileHandle::~LoadFileHandle() = default;

namespace {

FileResult ReadOnlyFile(const std::string& path, std::uint32_t mode) {
  return {FileStatus::ReadOnly, {.Path = path, .Mode = mode, .Step = FailedStep::Open}};
}

// A file the user may not write, as the system says, is read-only when its mode says so too.
FileResult Refusal(const std::string& path, const SystemError& error, Links links) {
  // A link where none may be followed is not the regular file wanted either.
  if (error.Cause == FailureCause::NotRegular ||
      (links == Links::DoNotFollow && errors::IsLoop(error.Number)))
    return {FileStatus::CannotOpen, NotRegularDetail(FailedStep::Open)};
  FileInfo info;
  if (errors::IsDenied(error.Number) && !ExamineName(path, Links::Follow, info).Failed() &&
      info.Regular() && !info.Writable())
    return ReadOnlyFile(path, info.Permissions);
  return SystemFailure(FileStatus::CannotOpen, FailedStep::Open, error);
}

}  // namespace

// A file without any write permission bit stays as it is, even for root, whom the system would
// let write: its owner made it read-only.
FileResult LoadFileHandle::Open(const std::string& path, Access access, Links links) {
  FileInfo info;
  const loadout::Access how =
      access == Access::ReadOnly ? loadout::Access::ReadOnly : loadout::Access::ReadWrite;
  if (SystemError error = OpenRegular(path, how, links, file_, info); error.Failed())
    return Refusal(path, error, links);
  if (access == Access::ReadWrite && !info.Writable()) {
    static_cast<void>(file_.Close());
    return ReadOnlyFile(path, info.Permissions);
  }
  size_ = info.Size;
  identity_ = info.Identity;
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
    bool taken = false;
    if (SystemError error = TryLock(file_, taken); error.Failed())
      return SystemFailure(FileStatus::IoError, FailedStep::Lock, error);
    if (taken) return {};
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return {FileStatus::Busy, {.Step = FailedStep::Lock}};
    if (whileWaiting) whileWaiting();
    std::this_thread::sleep_until(std::min(now + pause, deadline));
    pause = std::min(pause * 2, std::chrono::milliseconds{50});
  }
}

// A text file is refused before its bytes can be taken for blocks, and whatever its size: a
// short note is still a note.
FileResult SpanOfFileStart(std::string_view start, std::int64_t size, const std::string& name,
                           SpanBytes& span) {
  if (LooksLikeText(start.substr(0, SniffBytes))) return {FileStatus::NotLoadData, {.Path = name}};
  if (size < MinFileSize) return TooShort(size);
  if (start.size() < static_cast<std::size_t>(MinFileSize))
    return {FileStatus::TooShort,
            {.Size = size, .Cause = FailureCause::EndedEarly, .Step = FailedStep::Read}};
  const auto first = start.begin() + BlockOffset[0];
  std::transform(first, first + static_cast<std::ptrdiff_t>(span.size()), span.begin(),
                 [](char c) { return static_cast<std::uint8_t>(c); });
  return {};
}

// One read from the start takes the sniff and the span alike.
FileResult LoadFileHandle::ReadSpan(SpanBytes& span) const {
  std::array<std::uint8_t, std::max<std::size_t>(SniffBytes, MinFileSize)> head{};
  std::size_t done = 0;
  if (SystemError error = ReadAt(file_, 0, head, done); error.Failed())
    return SystemFailure(FileStatus::IoError, FailedStep::Read, error);
  return SpanOfFileStart(std::string_view(reinterpret_cast<const char*>(head.data()), done), size_,
                         path_, span);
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
  std::size_t written = 0;
  const SystemError wrote = WriteOnceAt(file_, BlockOffset[0], next, written);
  if (!wrote.Failed() && written == next.size()) {
    if (SystemError synced = SyncData(file_); synced.Failed())
      return {FileStatus::IoError,
              FileNow::Unsure,
              {},
              identity_,
              SystemDetail(FailedStep::Sync, synced)};
    return {FileStatus::Ok, FileNow::SavedOnDisk, {}, identity_};
  }

  SystemError error = wrote;
  if (!error.Failed()) {
    // Why it came up short: one byte of the old span, where the write stopped, changes nothing
    // and meets the same limit.
    const std::int64_t at = BlockOffset[0] + static_cast<std::int64_t>(written);
    std::size_t one = 0;
    if (SystemError again = WriteOnceAt(file_, at, std::span(previous).subspan(written, 1), one);
        again.Failed())
      error = again;
  }
  // Undone before anything that needs memory, which may be lacking.
  const bool restored =
      written == 0 ||
      (!WriteAll(file_, std::span(previous).first(written), BlockOffset[0]).Failed() &&
       !SyncData(file_).Failed());
  const FileNow now = restored ? FileNow::AsBefore : FileNow::Unsure;
  if (error.Failed())
    return {FileStatus::WriteFailed, now, {}, identity_, SystemDetail(FailedStep::Write, error)};
  return {FileStatus::WriteFailed,
          now,
          {},
          identity_,
          {.Cause = FailureCause::ShortWrite,
           .Step = FailedStep::Write,
           .Written = static_cast<std::int64_t>(written),
           .Wanted = static_cast<std::int64_t>(next.size())}};
}

// A save the user was told about must survive a crash that follows it.
FileResult LoadFileHandle::Sync() const {
  if (SystemError error = SyncData(file_); error.Failed())
    return SystemFailure(FileStatus::IoError, FailedStep::Sync, error);
  return {};
}

FileResult LoadFileHandle::CheckSizeUnchanged() const {
  FileInfo info;
  if (SystemError error = Examine(file_, info); error.Failed())
    return SystemFailure(FileStatus::IoError, FailedStep::Examine, error);
  if (info.Size == size_) return {};
  return {FileStatus::ChangedDuringSave,
          {.Size = size_,
           .Cause = FailureCause::SizeChanged,
           .Step = FailedStep::Write,
           .SizeNow = info.Size}};
}

FileResult LoadFileHandle::Close() {
  if (SystemError error = file_.Close(); error.Failed())
    return SystemFailure(FileStatus::IoError, FailedStep::Close, error);
  return {};
}

}  // namespace loadout
