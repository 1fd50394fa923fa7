// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/Backup.h"

#include <cerrno>

#include "loadout/FileSizeLimit.h"
#include "loadout/FileSniff.h"

namespace loadout {
namespace {

FailedStep StepOf(const SystemError& error) {
  switch (error.Step) {
    case FailedStep::Open:
    case FailedStep::Examine:
    case FailedStep::Read: return FailedStep::Read;
    case FailedStep::Sync: return FailedStep::FolderSync;
    default: return FailedStep::BackupCopy;
  }
}

FileResult Failure(const SystemError& error, const std::string& backup) {
  if (error.Cause == FailureCause::SizeChanged) {
    FailureDetail detail{.Cause = FailureCause::SizeChanged, .Step = FailedStep::BackupCopy};
    detail.Backup = backup;
    return {FileStatus::BackupFailed, detail};
  }
  FailureDetail detail = SystemDetail(StepOf(error), error);
  detail.Backup = backup;
  return {FileStatus::BackupFailed, detail};
}

// What arrived between our check and our link stays as it is; it may still be no backup.
FileResult TheirBackup(const std::string& backup) {
  bool missing = false;
  FileResult existing = CheckBackup(backup, missing);
  // Gone again already: whoever took the name took it back.
  if (missing) return Failure(SystemError::Of(FailedStep::Link, EEXIST), backup);
  return existing;
}

}  // namespace

// A name that is itself a link stands for the file it leads to; any other name leads to the
// same folder as the real file's path does, so it serves as it is.
std::string BackupPath(const std::string& path) {
  FileInfo info;
  std::string real;
  if (!ExamineName(path, Links::DoNotFollow, info).Failed() && info.Kind == FileKind::Link &&
      !ResolveName(path, real).Failed())
    return real + ".bak";
  return path + ".bak";
}

// Opened, not looked up by name first, so that nothing can take the name's place between the
// look and the read. A link is no backup of its own, even to an original.
FileResult CheckBackup(const std::string& backup, bool& missing) {
  missing = false;
  FileSniff sniff;
  const SystemError error = SniffFile(backup, Links::DoNotFollow, sniff);
  if (!error.Failed()) {
    if (sniff.ReadsAsLoadData()) return {};
    return {FileStatus::NotABackup, {.Path = backup, .Size = sniff.Size, .Backup = backup}};
  }
  if (error.Cause == FailureCause::NotRegular ||
      (error.Cause == FailureCause::System && errors::IsLoop(error.Number)))
    return {FileStatus::BackupFailed, NotRegularDetail(FailedStep::BackupCopy, backup)};
  if (error.Cause == FailureCause::System && errors::IsNotFound(error.Number)) {
    missing = true;
    return {};
  }
  return Failure(error, backup);
}

FileResult MakeBackupOnce(const std::string& path, const FileHandle& source, bool& made) {
  made = false;
  const std::string backup = BackupPath(path);
  bool missing = false;
  if (FileResult existing = CheckBackup(backup, missing); !missing) return existing;

  FileInfo original;
  if (SystemError error = Examine(source, original); error.Failed()) return Failure(error, backup);
  if (FileResult within = WithinFileSizeLimit(original.Size, FailedStep::BackupCopy);
      !within.Ok()) {
    within.Detail.Backup = backup;
    return within;
  }
  if (SystemError error = CopyToNewName(source, original, backup); error.Failed()) {
    if (error.Cause == FailureCause::System && errors::IsExists(error.Number))
      return TheirBackup(backup);
    return Failure(error, backup);
  }
  // A name that may not survive a crash is no backup: this save made it, and removes it again,
  // so that the next save makes it anew; this one fails.
  if (SystemError error = SyncFolderOf(backup); error.Failed()) {
    static_cast<void>(RemoveName(backup));
    return Failure(error, backup);
  }
  made = true;
  return {};
}

}  // namespace loadout
