// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FileTexts.h"

#include "forms/Shown.h"
#include "forms/Unit1.h"
#include "ui/NativePath.h"

QString RefusalText(const QString& path, const loadout::FileStatus status,
                    const loadout::FailureDetail& detail) {
  switch (status) {
    case loadout::FileStatus::NotABackup:
      return TForm1::tr(
                 "%1 is not a backup of a load data file (%n bytes): move it away and "
                 "save again to make a new one",
                 nullptr, static_cast<int>(detail.Size))
          .arg(Shown(FromNativePath(detail.Path)));
    case loadout::FileStatus::ReadOnly:
      return TForm1::tr("%1 is read-only (mode %2): make it writable to save into it")
          .arg(Shown(path), QStringLiteral("%1").arg(detail.Mode & 07777U, 4, 8, QChar('0')));
    default: return {};
  }
}
