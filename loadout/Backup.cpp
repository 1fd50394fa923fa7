// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/Backup.h"

#include <cerrno>
#include <string_view>

#include "loadout/FileSizeLimit.h"
#include "loadout/FileSniff.h"

namespace loadout {
namespace {

constexpr std::string_view BackupSuffix = ".bak";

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
  if (error.Cause == FailureCause::SizeChanged || error.Cause == FailureCause::Swapped) {
    FailureDetail detail{.Cause = error.Cause, .Step = FailedStep::BackupCopy};
    detail.Backup = backup;
    return {FileStatus::BackupFailed, detail};
  }
  FailureDetail detail = SystemDetail(StepOf(error), error);
  detail.Backup = backup;
  return {FileStatus::BackupFailed, detail};
}

// What the look at a backup found: `error` the opening's or the read's.
FileResult Judged(const SystemError& error, const FileSniff& sniff, const std::string& backup,
                  bool& missing) {
  missing = false;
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

// What arrived between our check and our link stays as it is; it may still be no backup. Looked
// at in the held folder, where it arrived, not by its path.
FileResult TheirBackup(const HeldName& held, const std::string& backup) {
  bool missing = false;
  FileSniff sniff;
  FileHandle file;
  FileInfo info;
  SystemError error = OpenHeld(held, file, info);
  if (!error.Failed()) error = SniffOpen(file, info, sniff);
  FileResult existing = Judged(error, sniff, backup, missing);
  // Gone again already: whoever took the name took it back.
  if (missing) return Failure(SystemError::Of(FailedStep::Link, EEXIST), backup);
  return existing;
}

// The file's own name beside its backup's: FILE for FILE.bak.
// A leaf of another form (a link that took the name meanwhile, resolved) leads to no file.
std::string FileLeafOf(const HeldName& backup) {
  if (!backup.Leaf.ends_with(BackupSuffix)) return {};
  return backup.Leaf.substr(0, backup.Leaf.size() - BackupSuffix.size());
}

}  // namespace

// A name that is itself a link stands for the file it leads to; any other name leads to the
// same folder as the real file's path does, so it serves as it is.
std::string BackupPath(const std::string& path) {
  FileInfo info;
  std::string real;
  if (!ExamineName(path, Links::DoNotFollow, info).Failed() && info.Kind == FileKind::Link &&
      !ResolveName(path, real).Failed())
    return real + std::string(BackupSuffix);
  return path + std::string(BackupSuffix);
}

// Asked of the open file only when its name was a link: any other name serves as it is.
std::string BackupPath(const LoadFileHandle& file) {
  if (!file.OpenedThroughLink()) return file.Path() + std::string(BackupSuffix);
  std::string real;
  if (ResolveOpen(file.Handle(), real).Failed()) return BackupPath(file.Path());
  return real + std::string(BackupSuffix);
}

// Opened, not looked up by name first, so that nothing can take the name's place between the
// look and the read. A link is no backup of its own, even to an original.
FileResult CheckBackup(const std::string& backup, bool& missing) {
  FileSniff sniff;
  const SystemError error = SniffFile(backup, Links::DoNotFollow, sniff);
  return Judged(error, sniff, backup, missing);
}

FileResult MakeBackupOnce(const std::string& backup, const FileHandle& source, bool& made) {
  made = false;
  bool missing = false;
  if (FileResult existing = CheckBackup(backup, missing); !missing) return existing;

  FileInfo original;
  if (SystemError error = Examine(source, original); error.Failed()) return Failure(error, backup);
  if (FileResult within = WithinFileSizeLimit(original.Size, FailedStep::BackupCopy);
      !within.Ok()) {
    within.Detail.Backup = backup;
    return within;
  }
  // From here on the folder is held open: the copy is made, named and made durable in the
  // folder that holds the file, even if another takes its path meanwhile.
  HeldName held;
  if (SystemError error = HoldName(backup, held); error.Failed()) return Failure(error, backup);
  if (SystemError error = ConfirmBeside(held, FileLeafOf(held), original.Identity); error.Failed())
    return Failure(error, backup);
  if (SystemError error = CopyToHeld(source, original, held); error.Failed()) {
    if (error.Cause == FailureCause::System && errors::IsExists(error.Number))
      return TheirBackup(held, backup);
    return Failure(error, backup);
  }
  made = true;
  return {};
}

}  // namespace loadout
