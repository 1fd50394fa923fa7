// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FileTexts.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#include "forms/Shown.h"
#include "forms/Unit1.h"
#include "ui/NativePath.h"

namespace {

// The words of the file failures, in a context of their own.
class FileTexts {
  Q_DECLARE_TR_FUNCTIONS(FileTexts)
};

QString ShownPath(const std::string& path) { return Shown(FromNativePath(path)); }

// Qt counts plural forms in an int; a file's size is 64 bits. Beyond an int, a count with the
// same last six digits picks the same form in every language, and the text then shows the
// real number in its place.
int PluralCount(std::int64_t count) {
  if (count >= 0 && count <= std::numeric_limits<int>::max()) return static_cast<int>(count);
  constexpr std::int64_t Million = 1000000;
  return static_cast<int>(count % Million + Million);
}

QString WithCount(QString text, std::int64_t count) {
  const int plural = PluralCount(count);
  if (plural != count) text.replace(QString::number(plural), QString::number(count));
  return text;
}

// What the size limit stands in the way of: the step tells.
QString OverSizeLimitText(const loadout::FailureDetail& detail) {
  const QString limit = QString::number(detail.Limit);
  const QString end = QString::number(detail.End);
  switch (detail.Step) {
    case loadout::FailedStep::BackupCopy:
      return FileTexts::tr(
                 "the file-size limit (%1 bytes) is below the size of its backup (%2 bytes)")
          .arg(limit, end);
    case loadout::FailedStep::Replace:
      return FileTexts::tr("the file-size limit (%1 bytes) is below the text (%2 bytes)")
          .arg(limit, end);
    default:
      return FileTexts::tr(
                 "the file-size limit (%1 bytes) is below the end of the load-out (%2 bytes)")
          .arg(limit, end);
  }
}

// The failures whose kind says it all.
QString KindText(const QString& path, loadout::FileStatus status,
                 const loadout::FailureDetail& detail) {
  using loadout::FileStatus;
  switch (status) {
    case FileStatus::TooShort:
      return WithCount(FileTexts::tr("the file holds %n bytes and at least %1 are needed",
                                     nullptr, PluralCount(detail.Size)),
                       detail.Size)
          .arg(detail.End);
    case FileStatus::NotLoadData:
      return FileTexts::tr("%1 is a text file, not a load data file")
          .arg(detail.Path.empty() ? Shown(path) : ShownPath(detail.Path));
    case FileStatus::ChangedOnDisk:
      return FileTexts::tr("another program has written the load-out since");
    case FileStatus::Busy:
      return TForm1::tr("%1 is being saved by another program").arg(Shown(path));
    case FileStatus::OverSizeLimit: return OverSizeLimitText(detail);
    case FileStatus::LoadDataTarget:
      return TForm1::tr("%1 is a load data file: a load-out is never written over one")
          .arg(Shown(path));
    case FileStatus::DanglingLink:
      return TForm1::tr("%1 is a symbolic link to nothing: choose the file itself or another name")
          .arg(Shown(path));
    case FileStatus::NotRead: return FileTexts::tr("nothing has been read");
    default: break;
  }
  if (const QString refusal = RefusalText(path, status, detail); !refusal.isEmpty()) return refusal;
  return FileTexts::tr("the file could not be used");
}

}  // namespace

QString RefusalText(const QString& path, const loadout::FileStatus status,
                    const loadout::FailureDetail& detail) {
  switch (status) {
    case loadout::FileStatus::NotABackup:
      return WithCount(TForm1::tr(
                           "%1 is not a backup of a load data file (%n bytes): move it away and "
                           "save again to make a new one",
                           nullptr, PluralCount(detail.Size)),
                       detail.Size)
          .arg(Shown(FromNativePath(detail.Path)));
    case loadout::FileStatus::ReadOnly:
      return TForm1::tr("%1 is read-only (mode %2): make it writable to save into it")
          .arg(Shown(path), QStringLiteral("%1").arg(detail.Mode & 07777U, 4, 8, QChar('0')));
    default: return {};
  }
}

QString FailureReason(const QString& path, loadout::FileStatus status,
                      const loadout::FailureDetail& detail) {
  using loadout::FailureCause;
  switch (detail.Cause) {
    case FailureCause::System: return Shown(SystemErrorText(detail.Number));
    case FailureCause::NotRegular:
      if (detail.Path.empty()) return FileTexts::tr("not a regular file");
      return FileTexts::tr("%1 exists and is not a regular file").arg(ShownPath(detail.Path));
    case FailureCause::SizeChanged:
      if (status == loadout::FileStatus::BackupFailed)
        return FileTexts::tr("the file changed its size while it was copied");
      return FileTexts::tr(
                 "another program changed the file's size during the save, from %1 to %2 bytes")
          .arg(detail.Size)
          .arg(detail.End);
    case FailureCause::ShortWrite:
      return FileTexts::tr("the file took only %1 of %2 bytes").arg(detail.Size).arg(detail.End);
    case FailureCause::EndedEarly:
      return FileTexts::tr("the file ended before all blocks were read");
    case FailureCause::TooLarge: return FileTexts::tr("too large for a load-out (more than 1 MiB)");
    case FailureCause::Kind: break;
  }
  return KindText(path, status, detail);
}

QString SystemErrorText(int number) {
  switch (number) {
    case ENOENT: return FileTexts::tr("No such file or directory");
    case EACCES: return FileTexts::tr("Permission denied");
    case EPERM: return FileTexts::tr("Operation not permitted");
    case EROFS: return FileTexts::tr("Read-only file system");
    case ENOSPC: return FileTexts::tr("No space left on device");
#ifdef EDQUOT
    case EDQUOT: return FileTexts::tr("Disk quota exceeded");
#endif
    case EIO: return FileTexts::tr("Input/output error");
    case EISDIR: return FileTexts::tr("Is a directory");
    case ENOTDIR: return FileTexts::tr("Not a directory");
#ifdef ELOOP
    case ELOOP: return FileTexts::tr("Too many levels of symbolic links");
#endif
    case EBUSY: return FileTexts::tr("Device or resource busy");
#ifdef ETXTBSY
    case ETXTBSY: return FileTexts::tr("Text file busy");
#endif
    case EFBIG: return FileTexts::tr("File too large");
    case ENAMETOOLONG: return FileTexts::tr("File name too long");
    case EEXIST: return FileTexts::tr("File exists");
    default: break;
  }
  // The window's one thread alone asks: strerror's buffer is not shared here.
  return QString::fromLocal8Bit(std::strerror(number));
}
