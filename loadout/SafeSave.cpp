// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/SafeSave.h"

#include "loadout/Backup.h"
#include "loadout/LoadFileHandle.h"

namespace loadout {
namespace {

FileResult BackUpAndWrite(const std::string& path, LoadFileHandle& file, const BlockSet& blocks) {
  if (FileResult backup = MakeBackupOnce(path, file.Descriptor()); !backup.Ok()) return backup;
  if (FileResult written = file.WriteBlocks(blocks); !written.Ok()) return written;
  return file.Close();
}

}  // namespace

FileResult SaveLoadout(const std::string& path, const BlockSet& blocks, const BlockSet& lastKnown) {
  LoadFileHandle file;
  if (FileResult opened = file.Open(path); !opened.Ok()) return opened;
  BlockSet onDisk{};
  FileResult read = file.ReadBlocks(onDisk);
  // A file cut short since it was read has lost part of the load-out we knew: changed too.
  if (read.Status == FileStatus::TooShort || (read.Ok() && onDisk != lastKnown))
    return {FileStatus::ChangedOnDisk, "another program has written the load-out since"};
  if (!read.Ok()) return read;
  return BackUpAndWrite(path, file, blocks);
}

FileResult OverwriteLoadout(const std::string& path, const BlockSet& blocks) {
  LoadFileHandle file;
  if (FileResult opened = file.Open(path); !opened.Ok()) return opened;
  return BackUpAndWrite(path, file, blocks);
}

}  // namespace loadout
