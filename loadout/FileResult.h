// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "loadout/Failure.h"
#include "loadout/FileLayer.h"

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
  // Only from a save whose write and sync succeeded: the file holds the new blocks and the disk
  // has them, but the step after (Detail.Step: Examine or Close) failed; Detail.Backup is where
  // the original is
  WrittenThenFailed,
  // Only from a document's save:
  NotRead,  // nothing has been read, so there is no file to save into
};

/** the values a failure's wording needs beside its kind; each field means one thing */
struct FailureDetail {
  std::string Path = {};   // the file concerned where it is not the one saved: FILE.bak
  std::int64_t Size = 0;   // the file's size as it was, where that is the reason
  std::uint32_t Mode = 0;  // its permission bits, where those are the reason
  FailureCause Cause = FailureCause::None;
  FailedStep Step = FailedStep::None;
  int Number = 0;            // the system's error number, as errno, for Cause System
  std::uint32_t Native = 0;  // Windows' own error that Number stands for; 0 elsewhere
  std::int64_t Limit = 0;    // the file-size limit, for OverSizeLimit
  std::int64_t End = 0;      // where the write the limit stops would end, for OverSizeLimit
  std::int64_t Needed = 0;   // the fewest bytes a load data file holds, for TooShort
  std::int64_t SizeNow = 0;  // the size it changed to, for SizeChanged
  std::int64_t Written = 0;  // the bytes the file took, for ShortWrite
  std::int64_t Wanted = 0;   // the bytes it was given, for ShortWrite
  std::string Backup = {};   // the backup's path, where the failure concerns it

  friend bool operator==(const FailureDetail&, const FailureDetail&) = default;
};

/** the detail of a failure the system reported at `step` */
inline FailureDetail SystemDetail(FailedStep step, int number, std::uint32_t native = 0) {
  FailureDetail detail;
  detail.Cause = FailureCause::System;
  detail.Step = step;
  detail.Number = number;
  detail.Native = native;
  return detail;
}

/** the detail of a failure the file layer reported, at `step` of the caller's */
inline FailureDetail SystemDetail(FailedStep step, const SystemError& error) {
  return SystemDetail(step, error.Number, error.Native);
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
