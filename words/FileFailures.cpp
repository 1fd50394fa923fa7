// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/FileFailures.h"

#include <cstdio>

#include "loadout/FileLayer.h"
#include "loadout/WindowsErrors.h"

namespace words {
namespace {

using loadout::FailedStep;
using loadout::FailureCause;
using loadout::FailureDetail;
using loadout::FileStatus;

// The file a refusal names: the one the core looked at where it says, else the user's.
Value Named(const std::string& path, const FailureDetail& detail) {
  // An empty detail.Path means the core named no other file, so the user's path is shown.
  return Path(detail.Path.empty() ? path : detail.Path);
}

Value Octal(std::uint32_t mode) {
  // After masking, the mode is at most 07777, so four digits and the terminating NUL fit in the
  // buffer. A mode of 0100644 prints as "0644".
  char octal[8];
  std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(mode & 07777U));
  return Text(octal);
}

// What the size limit stands in the way of: the step tells.
Phrase OverSizeLimit(const FailureDetail& detail) {
  // Every wording takes the limit as %1 and the byte count it falls short of as %2.
  const std::vector<Value> values{Number(detail.Limit), Number(detail.End)};
  // The failing step decides what exceeded the limit: the backup for BackupCopy, the text for
  // Replace, and the end of the load-out for every other step.
  switch (detail.Step) {
    case FailedStep::BackupCopy:
      return Say(QWL_WORDS("FileTexts",
                           "the file-size limit (%1 bytes) is below the size of its "
                           "backup (%2 bytes)"),
                 values);
    case FailedStep::Replace:
      return Say(
          QWL_WORDS("FileTexts", "the file-size limit (%1 bytes) is below the text (%2 bytes)"),
          values);
    default:
      return Say(QWL_WORDS("FileTexts",
                           "the file-size limit (%1 bytes) is below the end of the "
                           "load-out (%2 bytes)"),
                 values);
  }
}

// The failures whose kind says it all.
Phrase KindReason(const std::string& path, FileStatus status, const FailureDetail& detail) {
  switch (status) {
    case FileStatus::TooShort:
      // detail.Size is %n and picks the plural form. With Size 3 and Needed 16 this reads "the
      // file holds 3 bytes and at least 16 are needed".
      return SayCounted(
          QWL_COUNTED_WORDS("FileTexts", "the file holds %n bytes and at least %1 are needed"),
          detail.Size, {Number(detail.Needed)});
    case FileStatus::NotLoadData:
      return Say(QWL_WORDS("FileTexts", "%1 is a text file, not a load data file"),
                 {Named(path, detail)});
    case FileStatus::ChangedOnDisk:
      return Say(QWL_WORDS("FileTexts", "another program has written the load-out since"));
    case FileStatus::Busy:
      // Busy always names the user's path, never detail.Path.
      return Say(QWL_WORDS("TForm1", "%1 is being saved by another program"), {Path(path)});
    case FileStatus::OverSizeLimit: return OverSizeLimit(detail);
    case FileStatus::NotABackup:
      return SayCounted(QWL_COUNTED_WORDS("TForm1",
                                          "%1 is not a backup of a load data file (%n "
                                          "bytes): move it away and save again to "
                                          "make a new one"),
                        detail.Size, {Named(path, detail)});
    case FileStatus::ReadOnly:
      // Where read-only is a file attribute, the words point to the Properties dialog. Otherwise
      // they show the permission bits in octal.
      if (loadout::ReadOnlyIsAnAttribute())
        return Say(QWL_WORDS("TForm1",
                             "%1 has the read-only attribute (Properties, General): clear it to "
                             "save into it"),
                   {Named(path, detail)});
      return Say(QWL_WORDS("TForm1", "%1 is read-only (mode %2): make it writable to save into it"),
                 {Named(path, detail), Octal(detail.Mode)});
    case FileStatus::LoadDataTarget:
      return Say(
          QWL_WORDS("TForm1", "%1 is a load data file: a load-out is never written over one"),
          {Named(path, detail)});
    case FileStatus::DanglingLink:
      return Say(QWL_WORDS("TForm1",
                           "%1 is a symbolic link to nothing: choose the file itself or another "
                           "name"),
                 {Named(path, detail)});
    case FileStatus::TargetSwapped:
      return Say(QWL_WORDS("TForm1",
                           "%1 was replaced by another file during the export: nothing was "
                           "written"),
                 {Named(path, detail)});
    case FileStatus::NotRead: return Say(QWL_WORDS("FileTexts", "nothing has been read"));
    // Any status without its own case gets these general words.
    default: return Say(QWL_WORDS("FileTexts", "the file could not be used"));
  }
}

// The errors of Windows that its users must act on; the words fit the tool and the window.
Phrase WindowsErrorReason(std::uint32_t error) {
  namespace windows = loadout::windows;
  // Only the codes listed here get advice. Any other code is passed on as Native(error).
  switch (error) {
    case windows::SharingViolation:
      return Say(QWL_WORDS("FileTexts",
                           "another program, maybe the simulator, has the file open and does not "
                           "let others write it; close it and try again"));
    case windows::LockViolation:
      return Say(QWL_WORDS("FileTexts",
                           "another program has locked a part of the file; close it and try "
                           "again"));
    case windows::AccessDenied:
      return Say(QWL_WORDS("FileTexts",
                           "access is denied; where only administrators may change the folder, "
                           "as under Program Files, copy the file to a folder of yours, or run "
                           "the program as administrator"));
    case windows::WriteProtect:
      return Say(QWL_WORDS("FileTexts",
                           "the disk is write-protected; remove its write protection, or copy "
                           "the file to another disk"));
    // Both disk-full codes get the same words.
    case windows::DiskFull:
    case windows::HandleDiskFull:
      return Say(QWL_WORDS("FileTexts", "the disk is full; make room on it and try again"));
    case windows::NetworkNameDeleted:
    case windows::BadNetworkPath:
    case windows::BadNetworkName:
      return Say(QWL_WORDS("FileTexts",
                           "the network name is no longer available; connect the network drive "
                           "again and try again"));
    default: return Just(Native(error));
  }
}

// A step after the write and its sync failed: the load-out is in place all the same, and the
// words say so first, so that no one takes it for a failed save and restores the original.
Phrase WrittenThenFailed(const std::string& path, const FailureDetail& detail) {
  // The reason is worked out as for a plain IoError, so the detail's Cause chooses it. Since
  // IoError is not WrittenThenFailed, this call cannot come back here.
  const Phrase reason = FailureReason(path, FileStatus::IoError, detail);
  // %1 is the written file, %2 its backup, and %3 the reason for the step that failed.
  const std::vector<Value> values{Path(path), Path(detail.Backup), Words(reason)};
  // Close gets its own wording. Any other step is reported as the size check after the write.
  if (detail.Step == FailedStep::Close)
    return Say(QWL_WORDS("FileTexts",
                         "%1 holds the new load-out, and the disk has it; its original is in "
                         "%2. Only the file's close after the write failed: %3"),
               values);
  return Say(QWL_WORDS("FileTexts",
                       "%1 holds the new load-out, and the disk has it; its original is in %2. "
                       "Only the look at the file's size after the write failed: %3"),
             values);
}

}  // namespace

Phrase SystemErrorReason(int number, std::uint32_t native) {
  // A nonzero Windows code takes precedence over the C library's error number. Zero means there is
  // no Windows code, so the number is described instead.
  if (native != 0) return WindowsErrorReason(native);
  return Just(System(number));
}

Phrase FailureReason(const std::string& path, FileStatus status, const FailureDetail& detail) {
  // This is checked before the Cause so that these words always lead with "the load-out is in
  // place", whatever caused the later step to fail.
  if (status == FileStatus::WrittenThenFailed) return WrittenThenFailed(path, detail);
  // Words chosen by the Cause take precedence over the status. Cases that break out fall back to
  // the status's own words in KindReason.
  switch (detail.Cause) {
    case FailureCause::System: return SystemErrorReason(detail.Number, detail.Native);
    case FailureCause::NotRegular:
      // Without a path from the core, no file is named.
      if (detail.Path.empty()) return Say(QWL_WORDS("FileTexts", "not a regular file"));
      return Say(QWL_WORDS("FileTexts", "%1 exists and is not a regular file"),
                 {Path(detail.Path)});
    case FailureCause::SizeChanged:
      // While a backup is copied, the sizes are not given. During the save, the size before and
      // the size now are shown.
      if (status == FileStatus::BackupFailed)
        return Say(QWL_WORDS("FileTexts", "the file changed its size while it was copied"));
      return Say(QWL_WORDS("FileTexts",
                           "another program changed the file's size during the "
                           "save, from %1 to %2 bytes"),
                 {Number(detail.Size), Number(detail.SizeNow)});
    case FailureCause::ShortWrite:
      return Say(QWL_WORDS("FileTexts", "the file took only %1 of %2 bytes"),
                 {Number(detail.Written), Number(detail.Wanted)});
    case FailureCause::EndedEarly:
      return Say(QWL_WORDS("FileTexts", "the file ended before all blocks were read"));
    case FailureCause::TooLarge:
      return Say(QWL_WORDS("FileTexts", "too large for a load-out (more than 1 MiB)"));
    case FailureCause::Swapped:
      // For any other status, Swapped falls through to KindReason. For example, TargetSwapped
      // names the replaced file there.
      if (status == FileStatus::BackupFailed)
        return Say(
            QWL_WORDS("FileTexts", "the file's folder was moved or replaced during the save"));
      break;  // its status says it all
    case FailureCause::None: break;
  }
  return KindReason(path, status, detail);
}

// True for the statuses whose words in KindReason or WrittenThenFailed include a path. A Cause
// handled in FailureReason is chosen before those words.
bool NamesItsFile(FileStatus status) {
  switch (status) {
    case FileStatus::NotLoadData:
    case FileStatus::Busy:
    case FileStatus::NotABackup:
    case FileStatus::ReadOnly:
    case FileStatus::LoadDataTarget:
    case FileStatus::DanglingLink:
    case FileStatus::TargetSwapped:
    case FileStatus::WrittenThenFailed: return true;
    default: return false;
  }
}

}  // namespace words
