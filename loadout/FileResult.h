// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace loadout {

/** how a read, a save or a check of a file ended, for the place that tells the user */
enum class FileStatus {
  Ok,
  CannotOpen,   // missing, empty path, not writable, or not a regular file
  TooShort,     // opened, but shorter than MinFileSize; nothing read
  NotLoadData,  // its first KiB is text, whatever its size: Detail has its name
  IoError,      // a read, write, seek, sync or close failed after opening
  // Only from a save (SaveResult tells what the file may hold after it):
  ChangedOnDisk,      // the file's blocks are no longer those last read from or saved to it
  BackupFailed,       // the copy of the original could not be made
  Busy,               // another program held the file's save lock for longer than SaveLockWait
  OverSizeLimit,      // the file-size limit is below what the save must write
  WriteFailed,        // the one write of the blocks failed or came up short
  ChangedDuringSave,  // the file's size changed while the save had it: another program wrote
  NotABackup,         // FILE.bak is a regular file, but no load data file: Detail has its size
  ReadOnly,           // the file has no write permission bit: Detail has its mode
  // Only from an export's check of its target (Detail has the target):
  LoadDataTarget,  // the target is a load data file, the one open or its backup
  DanglingLink,    // the target is a symbolic link that leads nowhere
  TargetSwapped,   // the target's name led to another file by the time of the rename
  // Only from a replace of a whole file:
  NotDurable,  // the file was replaced, but a step after it failed: it may not survive a cut
  // Only from a document's save:
  NotRead,  // nothing has been read, so there is no file to save into
};

/** which step of a read, a save or an export failed */
enum class FailedStep {
  None,
  Open,
  Examine,
  Read,
  Lock,
  Write,
  Sync,
  Close,
  BackupCopy,  // the copy of the original, FILE.bak
  FolderSync,  // making a new name in the folder durable
  Replace,     // the whole of a text file, by a temporary renamed over it
};

/** why it failed, where the kind alone does not tell */
enum class FailureCause {
  Kind,         // the kind says it all; Detail has its values
  System,       // the system said no: Number holds its error number
  NotRegular,   // a folder, pipe, device or socket where a regular file must be
  SizeChanged,  // the file's size changed while it was copied or saved: Size, then End
  ShortWrite,   // the file took only Size of End bytes
  EndedEarly,   // the file ended before all blocks were read
  TooLarge,     // more than the most a load-out may hold: End bytes
};

/** the values a failure's wording needs beside its kind */
struct FailureDetail {
  std::string Path = {};   // the file concerned where it is not the one saved: FILE.bak
  std::int64_t Size = 0;   // its size, where that is the reason
  std::uint32_t Mode = 0;  // its permission bits, where those are the reason
  FailureCause Cause = FailureCause::Kind;
  FailedStep Step = FailedStep::None;
  int Number = 0;           // the system's error number, as errno, for Cause System
  std::int64_t Limit = 0;   // the file-size limit, for OverSizeLimit
  std::int64_t End = 0;     // where the write would end, or the size it was meant to have
  std::string Backup = {};  // the backup's path, where the failure concerns it

  friend bool operator==(const FailureDetail&, const FailureDetail&) = default;
};

/** the detail of a failure the system reported at `step` */
inline FailureDetail SystemDetail(FailedStep step, int number) {
  FailureDetail detail;
  detail.Cause = FailureCause::System;
  detail.Step = step;
  detail.Number = number;
  return detail;
}

/** the detail of a refusal of what is no regular file, at `step` */
inline FailureDetail NotRegularDetail(FailedStep step, std::string path = {}) {
  FailureDetail detail;
  detail.Path = std::move(path);
  detail.Cause = FailureCause::NotRegular;
  detail.Step = step;
  return detail;
}

/** how a read, a save or a check ended: its kind and values; the one who tells the user words them
 */
struct [[nodiscard]] FileResult {
  FileStatus Status = FileStatus::Ok;
  FailureDetail Detail = {};

  bool Ok() const { return Status == FileStatus::Ok; }
};

}  // namespace loadout
