// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FailureWords.h"

#include <cstdio>
#include <cstring>

#include "loadout/Backup.h"
#include "loadout/FileLayer.h"
#include "loadout/WindowsErrors.h"

namespace cli {
namespace {

using loadout::FailedStep;
using loadout::FailureCause;
using loadout::FailureDetail;
using loadout::FileStatus;

// The file a refusal names: the one the core looked at where it says, else the user's.
const std::string& Named(const std::string& path, const FailureDetail& detail) {
  return detail.Path.empty() ? path : detail.Path;
}

std::string Bytes(std::int64_t count) { return std::to_string(count) + " bytes"; }

std::string Octal(std::uint32_t mode) {
  char octal[8];
  std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(mode & 07777U));
  return octal;
}

// What the size limit stands in the way of: the step tells.
std::string OverSizeLimitWords(const FailureDetail& detail) {
  const char* what = "the end of the load-out";
  if (detail.Step == FailedStep::BackupCopy) what = "the size of its backup";
  if (detail.Step == FailedStep::Replace) what = "the text";
  return "the file-size limit (" + Bytes(detail.Limit) + ") is below " + what + " (" +
         Bytes(detail.End) + ")";
}

// The failures whose kind says it all.
std::string KindWords(const std::string& path, FileStatus status, const FailureDetail& detail) {
  switch (status) {
    case FileStatus::TooShort:
      return "the file holds " + Bytes(detail.Size) + " and at least " +
             std::to_string(detail.Needed) + " are needed";
    case FileStatus::NotLoadData:
      return Named(path, detail) + " is a text file, not a load data file";
    case FileStatus::ChangedOnDisk: return "another program has written the load-out since";
    case FileStatus::Busy: return path + " is being saved by another program";
    case FileStatus::OverSizeLimit: return OverSizeLimitWords(detail);
    case FileStatus::NotABackup:
      return detail.Path + " is not a backup of a load data file (" + Bytes(detail.Size) +
             "): move it away and save again to make a new one";
    case FileStatus::ReadOnly:
      if (loadout::ReadOnlyIsAnAttribute())
        return Named(path, detail) +
               " has the read-only attribute (Properties, General): clear it to save into it";
      return Named(path, detail) + " is read-only (mode " + Octal(detail.Mode) +
             "): make it writable to save into it";
    case FileStatus::LoadDataTarget:
      return Named(path, detail) + " is a load data file: a load-out is never written over one";
    case FileStatus::DanglingLink:
      return Named(path, detail) +
             " is a symbolic link to nothing: choose the file itself or another name";
    case FileStatus::NotRead: return "nothing has been read";
    default: return "the file could not be used";
  }
}

// These refusals begin with the file's name; any other reason follows it.
bool NamesItsFile(FileStatus status) {
  switch (status) {
    case FileStatus::NotLoadData:
    case FileStatus::Busy:
    case FileStatus::NotABackup:
    case FileStatus::ReadOnly:
    case FileStatus::LoadDataTarget:
    case FileStatus::DanglingLink: return true;
    default: return false;
  }
}

}  // namespace

std::string FailureWords(const std::string& path, FileStatus status, const FailureDetail& detail) {
  switch (detail.Cause) {
    case FailureCause::System:
      if (detail.Native != 0) return WindowsErrorWords(detail.Native);
      return SystemErrorWords(detail.Number);
    case FailureCause::NotRegular:
      if (detail.Path.empty()) return "not a regular file";
      return detail.Path + " exists and is not a regular file";
    case FailureCause::SizeChanged:
      if (status == FileStatus::BackupFailed)
        return "the file changed its size while it was copied";
      return "another program changed the file's size during the save, from " +
             std::to_string(detail.Size) + " to " + Bytes(detail.SizeNow);
    case FailureCause::ShortWrite:
      return "the file took only " + std::to_string(detail.Written) + " of " + Bytes(detail.Wanted);
    case FailureCause::EndedEarly: return "the file ended before all blocks were read";
    case FailureCause::TooLarge: return "too large for a load-out (more than 1 MiB)";
    case FailureCause::None: break;
  }
  return KindWords(path, status, detail);
}

// The program has one thread, so strerror's buffer is its own.
std::string SystemErrorWords(int number) { return std::strerror(number); }

std::string WindowsErrorWords(std::uint32_t error) {
  namespace windows = loadout::windows;
  switch (error) {
    case windows::SharingViolation:
      return "another program, maybe the simulator, has the file open and does not let others "
             "write it; close it and try again";
    case windows::LockViolation:
      return "another program has locked a part of the file; close it and try again";
    case windows::AccessDenied:
      return "access is denied; where only administrators may change the folder, as under "
             "Program Files, copy the file to a folder of yours, or run quorix-loadout as "
             "administrator";
    case windows::WriteProtect:
      return "the disk is write-protected; remove its write protection, or copy the file to "
             "another disk";
    case windows::DiskFull:
    case windows::HandleDiskFull: return "the disk is full; make room on it and try again";
    case windows::NetworkNameDeleted:
    case windows::BadNetworkPath:
    case windows::BadNetworkName:
      return "the network name is no longer available; connect the network drive again and try "
             "again";
    default: return loadout::SystemErrorMessage(error);
  }
}

Trouble ReadTrouble(const std::string& path, const loadout::FileResult& result) {
  const std::string words = FailureWords(path, result.Status, result.Detail);
  if (NamesItsFile(result.Status)) return {{}, words, std::nullopt};
  return {path, words, std::nullopt};
}

Trouble SaveTrouble(const std::string& path, const loadout::SaveResult& result,
                    const loadout::BlockSet& blocks) {
  const std::string words = FailureWords(path, result.Status, result.Detail);
  if (NamesItsFile(result.Status)) return {{}, words, std::nullopt};
  if (result.Status == FileStatus::BackupFailed)
    return {path, "No backup could be made: " + words, std::nullopt};
  if (result.Status == FileStatus::OverSizeLimit)
    return {path, "cannot be saved: " + words, std::nullopt};
  if (result.File == loadout::FileNow::Unsure && result.Holds != blocks)
    return {path,
            words + "; the file may now hold part of the new load-out; its original is in " +
                loadout::BackupPath(path),
            std::nullopt};
  return {path, words, std::nullopt};
}

}  // namespace cli
