// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "loadout/LoadFile.h"

namespace loadout {

/** what the file may hold once a save has ended */
enum class FileNow {
  AsBefore,     // nothing written, or all of it put back: what it held before the save
  SavedOnDisk,  // the new blocks, and the disk has them
  Unsure,       // written, but not known to be on disk, or only in part
};

/** how a save ended; the document needs no guess from the status */
struct [[nodiscard]] SaveResult {
  FileStatus Status = FileStatus::Ok;
  FileNow File = FileNow::AsBefore;
  // For Unsure: the blocks the file holds, as read back under the save's lock, if they could be.
  std::optional<BlockSet> Holds;
  // The file the save opened, once it has opened one.
  std::optional<FileIdentity> Identity;
  FailureDetail Detail = {};
  // This save made the backup of the original, FILE.bak.
  bool BackupMade = false;

  bool Ok() const { return Status == FileStatus::Ok; }
  static SaveResult Nothing(FileResult failure) {
    return {failure.Status, FileNow::AsBefore, {}, {}, std::move(failure.Detail)};
  }
};

}  // namespace loadout
