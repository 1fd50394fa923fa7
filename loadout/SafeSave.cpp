// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/SafeSave.h"

#include "loadout/Backup.h"
#include "loadout/FileSizeLimit.h"
#include "loadout/LoadFileHandle.h"
#include "loadout/SpanBlocks.h"

namespace loadout {
namespace {

// After a save that may have written: what the file holds now, read under the same lock.
SaveResult Known(const LoadFileHandle& file, SaveResult result) {
  if (result.File != FileNow::Unsure) return result;
  BlockSet held{};
  if (file.ReadBlocks(held).Ok()) result.Holds = held;
  return result;
}

SaveResult Written(const LoadFileHandle& file, FileResult failure) {
  return Known(file,
               {failure.Status, FileNow::Unsure, {}, file.Identity(), std::move(failure.Detail)});
}

// A step after a write and sync that succeeded failed: the disk has the blocks all the same,
// and the words must not say the write failed.
SaveResult WrittenThenFailed(const LoadFileHandle& file, const BlockSet& blocks,
                             FileResult failure) {
  failure.Detail.Backup = BackupPath(file);
  return {FileStatus::WrittenThenFailed, FileNow::SavedOnDisk, blocks, file.Identity(),
          std::move(failure.Detail)};
}

// The write once the original is kept, to the close.
SaveResult WriteBackedUp(LoadFileHandle& file, const SpanBytes& span, const BlockSet& blocks) {
  if (SaveResult written = file.WriteSpan(WithBlocks(span, blocks), span); !written.Ok())
    return Known(file, std::move(written));
  if (FileResult size = file.CheckSizeUnchanged(); !size.Ok()) {
    if (size.Status == FileStatus::ChangedDuringSave) return Written(file, size);
    return WrittenThenFailed(file, blocks, std::move(size));
  }
  if (FileResult closed = file.Close(); !closed.Ok())
    return WrittenThenFailed(file, blocks, std::move(closed));
  return {FileStatus::Ok, FileNow::SavedOnDisk, {}, file.Identity()};
}

// Everything from here to the close happens under the lock that Lock took. Nothing is written
// before every check that could refuse the save has passed.
SaveResult BackUpAndWrite(LoadFileHandle& file, const SpanBytes& span, const BlockSet& blocks) {
  if (FileResult within = WithinFileSizeLimit(MinFileSize, FailedStep::Write); !within.Ok())
    return SaveResult::Nothing(std::move(within));
  bool backupMade = false;
  if (FileResult backup = MakeBackupOnce(BackupPath(file), file.Handle(), backupMade); !backup.Ok())
    return SaveResult::Nothing(std::move(backup));
  SaveResult result = WriteBackedUp(file, span, blocks);
  result.BackupMade = backupMade;
  return result;
}

FileResult OpenLocked(const std::string& path, LoadFileHandle& file,
                      const LockWaiting& whileWaiting) {
  if (FileResult opened = file.Open(path); !opened.Ok()) return opened;
  return file.Lock(whileWaiting);
}

FileResult Changed() { return {FileStatus::ChangedOnDisk, {.Step = FailedStep::Read}}; }

// The span read back under the lock; ChangedOnDisk unless its blocks are the `known` ones of
// the file that was read. A file cut short since it was read has lost part of the load-out we
// knew: changed too; so has one that another took the place of.
FileResult ReadBack(const LoadFileHandle& file, const BlockSet& known,
                    const std::optional<FileIdentity>& read, SpanBytes& span) {
  if (read && file.Identity() != *read) return Changed();
  FileResult result = file.ReadSpan(span);
  if (result.Status == FileStatus::TooShort || (result.Ok() && BlocksOf(span) != known))
    return Changed();
  return result;
}

}  // namespace

SaveResult SaveLoadout(const std::string& path, const BlockSet& blocks, const BlockSet& lastKnown,
                       const std::optional<FileIdentity>& read, const LockWaiting& whileWaiting) {
  LoadFileHandle file;
  if (FileResult locked = OpenLocked(path, file, whileWaiting); !locked.Ok())
    return SaveResult::Nothing(std::move(locked));
  SpanBytes span{};
  if (FileResult back = ReadBack(file, lastKnown, read, span); !back.Ok())
    return SaveResult::Nothing(std::move(back));
  return BackUpAndWrite(file, span, blocks);
}

SaveResult OverwriteLoadout(const std::string& path, const BlockSet& blocks,
                            const std::optional<BlockSet>& seen, const LockWaiting& whileWaiting) {
  LoadFileHandle file;
  if (FileResult locked = OpenLocked(path, file, whileWaiting); !locked.Ok())
    return SaveResult::Nothing(std::move(locked));
  SpanBytes span{};
  FileResult back = seen ? ReadBack(file, *seen, std::nullopt, span) : file.ReadSpan(span);
  if (!back.Ok()) return SaveResult::Nothing(std::move(back));
  return BackUpAndWrite(file, span, blocks);
}

SaveResult ConfirmLoadout(const std::string& path, const BlockSet& blocks,
                          const std::optional<FileIdentity>& read) {
  LoadFileHandle file;
  if (FileResult locked = OpenLocked(path, file, {}); !locked.Ok())
    return SaveResult::Nothing(std::move(locked));
  SpanBytes span{};
  if (FileResult back = ReadBack(file, blocks, read, span); !back.Ok())
    return SaveResult::Nothing(std::move(back));
  // The blocks the file holds are ours, but a failed writeback may have left the cache's pages
  // marked clean, so that a sync alone would write nothing: the span goes again, as it is.
  if (FileResult within = WithinFileSizeLimit(MinFileSize, FailedStep::Write); !within.Ok())
    return SaveResult::Nothing(std::move(within));
  if (SaveResult written = file.WriteSpan(span, span); !written.Ok()) {
    written.Holds = blocks;
    return written;
  }
  if (FileResult closed = file.Close(); !closed.Ok())
    return WrittenThenFailed(file, blocks, std::move(closed));
  return {FileStatus::Ok, FileNow::SavedOnDisk, {}, file.Identity()};
}

}  // namespace loadout
