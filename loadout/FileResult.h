// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace loadout {

/** how a read, a save or a check of a file ended, for the place that tells the user */
enum class FileStatus {
  Ok,
  CannotOpen,   // missing, empty path, not writable, or not a regular file
  TooShort,     // opened, but shorter than MinFileSize; nothing read
  NotLoadData,  // its first KiB is text: "NAME is a text file, not a load data file"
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
  // Only from a document's save:
  NotRead,  // nothing has been read, so there is no file to save into
};

/** the values a failure's wording needs beside its kind */
struct FailureDetail {
  std::string Path;        // the file concerned where it is not the one saved: FILE.bak
  std::int64_t Size = 0;   // its size, where that is the reason
  std::uint32_t Mode = 0;  // its permission bits, where those are the reason
};

struct [[nodiscard]] FileResult {
  FileStatus Status = FileStatus::Ok;
  std::string Reason;  // for the user: the system's error text, or why the file was refused
  FailureDetail Detail = {};

  bool Ok() const { return Status == FileStatus::Ok; }
};

}  // namespace loadout
