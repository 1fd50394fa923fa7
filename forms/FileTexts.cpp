// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FileTexts.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

#include "forms/Translated.h"
#include "ui/NativePath.h"
#include "words/FileFailures.h"

namespace {

// The system's errors, in the file failures' context.
class FileTexts {
  // This gives the class a static tr() in the "FileTexts" translation context without making it a
  // QObject; the class exists only for that.
  Q_DECLARE_TR_FUNCTIONS(FileTexts)
};

}  // namespace

// The path is turned into its native form before the words are built, then the words are
// translated as a whole.
QString FailureReason(const QString& path, loadout::FileStatus status,
                      const loadout::FailureDetail& detail) {
  return Translated(words::FailureReason(ToNativePath(path), status, detail));
}

// The numbers listed get fixed, translatable texts. Any other number falls through to the C
// library's message.
QString SystemErrorText(int number) {
  switch (number) {
    case ENOENT: return FileTexts::tr("No such file or directory");
    case EACCES: return FileTexts::tr("Permission denied");
    case EPERM: return FileTexts::tr("Operation not permitted");
    case EROFS: return FileTexts::tr("Read-only file system");
    case ENOSPC: return FileTexts::tr("No space left on device");
#ifdef EDQUOT
    // Guarded because not every C library defines this error number; where it is missing, the case
    // is simply not compiled.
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
