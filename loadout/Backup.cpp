// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/Backup.h"

#include <cstring>

#include "loadout/FileSizeLimit.h"

namespace loadout {
namespace {

FileResult Failure(const SystemError& error) {
  if (error.Why == SystemError::Cause::SizeChanged)
    return {FileStatus::BackupFailed, "the file changed its size while it was copied"};
  return {FileStatus::BackupFailed, std::strerror(error.Number)};
}

enum class Occupant { Nothing, Backup, Other };

// Only a regular file of that name, not a link to one, is a backup. Anything else is not ours
// to replace, and no backup either.
SystemError WhatHasTheName(const std::string& backup, Occupant& occupant) {
  FileInfo info;
  if (SystemError error = ExamineName(backup, Links::DoNotFollow, info); error.Failed()) {
    occupant = Occupant::Nothing;
    return errors::IsNotFound(error.Number) ? SystemError{} : error;
  }
  occupant = info.Regular() ? Occupant::Backup : Occupant::Other;
  return {};
}

FileResult NotABackup(const std::string& backup) {
  return {FileStatus::BackupFailed, backup + " exists and is not a regular file"};
}

// What arrived between our check and our link stays as it is; it may still be no backup.
FileResult TheirBackup(const std::string& backup) {
  Occupant occupant = Occupant::Nothing;
  if (SystemError error = WhatHasTheName(backup, occupant); error.Failed()) return Failure(error);
  return occupant == Occupant::Backup ? FileResult{} : NotABackup(backup);
}

}  // namespace

std::string BackupPath(const std::string& path) { return path + ".bak"; }

FileResult MakeBackupOnce(const std::string& path, const FileHandle& source) {
  const std::string backup = BackupPath(path);
  Occupant occupant = Occupant::Nothing;
  if (SystemError error = WhatHasTheName(backup, occupant); error.Failed()) return Failure(error);
  if (occupant == Occupant::Backup) return {};
  if (occupant == Occupant::Other) return NotABackup(backup);

  FileInfo original;
  if (SystemError error = Examine(source, original); error.Failed()) return Failure(error);
  if (FileResult within = WithinFileSizeLimit(original.Size, "the size of its backup");
      !within.Ok())
    return within;
  if (SystemError error = CopyToNewName(source, original, backup); error.Failed()) {
    if (error.Why == SystemError::Cause::System && errors::IsExists(error.Number))
      return TheirBackup(backup);
    return Failure(error);
  }
  // A name that may not survive a crash is no backup: this save made it, and removes it again,
  // so that the next save makes it anew; this one fails.
  if (SystemError error = SyncFolderOf(backup); error.Failed()) {
    static_cast<void>(RemoveName(backup));
    return Failure(error);
  }
  return {};
}

}  // namespace loadout
