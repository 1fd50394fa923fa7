// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/FileFailures.h"

#include <cstdio>

namespace words {
namespace {

using loadout::FailedStep;
using loadout::FailureCause;
using loadout::FailureDetail;
using loadout::FileStatus;

// The file a refusal names: the one the core looked at where it says, else the user's.
Value Named(const std::string& path, const FailureDetail& detail) {
  return Path(detail.Path.empty() ? path : detail.Path);
}

Value Octal(std::uint32_t mode) {
  char octal[8];
  std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(mode & 07777U));
  return Text(octal);
}

// What the size limit stands in the way of: the step tells.
Phrase OverSizeLimit(const FailureDetail& detail) {
  const std::vector<Value> values{Number(detail.Limit), Number(detail.End)};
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
      return SayCounted(
          QWL_COUNTED_WORDS("FileTexts", "the file holds %n bytes and at least %1 are needed"),
          detail.Size, {Number(detail.Needed)});
    case FileStatus::NotLoadData:
      return Say(QWL_WORDS("FileTexts", "%1 is a text file, not a load data file"),
                 {Named(path, detail)});
    case FileStatus::ChangedOnDisk:
      return Say(QWL_WORDS("FileTexts", "another program has written the load-out since"));
    case FileStatus::Busy:
      return Say(QWL_WORDS("TForm1", "%1 is being saved by another program"), {Path(path)});
    case FileStatus::OverSizeLimit: return OverSizeLimit(detail);
    case FileStatus::NotABackup:
      return SayCounted(QWL_COUNTED_WORDS("TForm1",
                                          "%1 is not a backup of a load data file (%n "
                                          "bytes): move it away and save again to "
                                          "make a new one"),
                        detail.Size, {Named(path, detail)});
    case FileStatus::ReadOnly:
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
    case FileStatus::NotRead: return Say(QWL_WORDS("FileTexts", "nothing has been read"));
    default: return Say(QWL_WORDS("FileTexts", "the file could not be used"));
  }
}

}  // namespace

Phrase FailureReason(const std::string& path, FileStatus status, const FailureDetail& detail) {
  switch (detail.Cause) {
    case FailureCause::System: return Just(System(detail.Number));
    case FailureCause::NotRegular:
      if (detail.Path.empty()) return Say(QWL_WORDS("FileTexts", "not a regular file"));
      return Say(QWL_WORDS("FileTexts", "%1 exists and is not a regular file"),
                 {Path(detail.Path)});
    case FailureCause::SizeChanged:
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
    case FailureCause::None: break;
  }
  return KindReason(path, status, detail);
}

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

}  // namespace words
