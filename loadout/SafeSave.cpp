// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/SafeSave.h"

#include "loadout/Backup.h"

namespace loadout {
namespace {

// Everything from here to the close happens under the lock that Lock took.
FileResult BackUpAndWrite(const std::string& path, LoadFileHandle& file, const SpanBytes& span,
                          const BlockSet& blocks) {
  if (FileResult backup = MakeBackupOnce(path, file.Descriptor()); !backup.Ok()) return backup;
  if (FileResult written = file.WriteSpan(WithBlocks(span, blocks), span); !written.Ok())
    return written;
  if (FileResult size = file.CheckSizeUnchanged(); !size.Ok()) return size;
  return file.Close();
}

FileResult OpenLocked(const std::string& path, LoadFileHandle& file,
                      const LockWaiting& whileWaiting) {
  if (FileResult opened = file.Open(path); !opened.Ok()) return opened;
  return file.Lock(whileWaiting);
}

// The span read back under the lock; ChangedOnDisk unless its blocks are the `known` ones. A
// file cut short since it was read has lost part of the load-out we knew: changed too.
FileResult ReadBack(const LoadFileHandle& file, const BlockSet& known, SpanBytes& span) {
  FileResult read = file.ReadSpan(span);
  if (read.Status == FileStatus::TooShort || (read.Ok() && BlocksOf(span) != known))
    return {FileStatus::ChangedOnDisk, "another program has written the load-out since"};
  return read;
}

}  // namespace

FileResult SaveLoadout(const std::string& path, const BlockSet& blocks, const BlockSet& lastKnown,
                       const LockWaiting& whileWaiting) {
  LoadFileHandle file;
  if (FileResult locked = OpenLocked(path, file, whileWaiting); !locked.Ok()) return locked;
  SpanBytes span{};
  if (FileResult read = ReadBack(file, lastKnown, span); !read.Ok()) return read;
  return BackUpAndWrite(path, file, span, blocks);
}

FileResult OverwriteLoadout(const std::string& path, const BlockSet& blocks,
                            const LockWaiting& whileWaiting) {
  LoadFileHandle file;
  if (FileResult locked = OpenLocked(path, file, whileWaiting); !locked.Ok()) return locked;
  SpanBytes span{};
  if (FileResult read = file.ReadSpan(span); !read.Ok()) return read;
  return BackUpAndWrite(path, file, span, blocks);
}

FileResult ConfirmLoadout(const std::string& path, const BlockSet& blocks) {
  LoadFileHandle file;
  if (FileResult locked = OpenLocked(path, file, {}); !locked.Ok()) return locked;
  SpanBytes span{};
  if (FileResult read = ReadBack(file, blocks, span); !read.Ok()) return read;
  if (FileResult synced = file.Sync(); !synced.Ok()) return synced;
  return file.Close();
}

}  // namespace loadout
