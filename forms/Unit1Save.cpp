// SPDX-License-Identifier: GPL-3.0-or-later
// Saving safely: never over another program's load-out unasked, never without a backup of
// the original, and never losing changes on Read or close without asking.
#include "forms/Questions.h"
#include "forms/Unit1.h"
#include "ui/MessageBox.h"
#include "ui/NativePath.h"

namespace {

// The path and the reason may hold control bytes from the file system; they show escaped.
QString SaveFailureText(const QString& path, const loadout::FileResult& result) {
  const auto shown = [](const QString& text) {
    QString escaped;
    for (const QChar c : text) {
      const char16_t unit = c.unicode();
      if (unit < 0x20 || unit == 0x7F)
        escaped += QString("\\x%1").arg(unsigned(unit), 2, 16, QChar('0'));
      else
        escaped += c;
    }
    return escaped;
  };
  const QString file = shown(path);
  const QString reason = shown(QString::fromLocal8Bit(result.Reason));
  const QString failed = TForm1::tr("Error writing file %1").arg(file) + "\n";
  switch (result.Status) {
    case loadout::FileStatus::Busy:
      return TForm1::tr("%1 is being saved by another program").arg(file);
    case loadout::FileStatus::BackupFailed:
      return failed + TForm1::tr("No backup could be made: %1").arg(reason);
    case loadout::FileStatus::PartlyWritten:
      return failed + reason + "\n" +
             TForm1::tr("The file may now hold part of the new load-out; its original is in %1")
                 .arg(file + ".bak");
    default: return failed + reason;
  }
}

}  // namespace

// Writes into the file the blocks were read from, which the caller has made sure of.
bool TForm1::SaveBlocks() {
  const QString path = FromNativePath(document_.ReadFrom().value_or(std::string()));
  loadout::FileResult result = document_.Save();
  if (result.Status == loadout::FileStatus::ChangedOnDisk) {
    if (!AskOverwriteOtherWriter(this, path)) return false;
    result = document_.Overwrite();
  }
  ShowEdit();
  if (result.Ok()) return true;
  ui::ShowMessageBox(SaveFailureText(path, result), tr("ERROR"));
  return false;
}

bool TForm1::MayDiscardChanges(PendingAction pending) {
  if (!document_.HasUnsavedChanges()) return true;
  switch (AskAboutUnsavedChanges(this, FromNativePath(*document_.ReadFrom()), pending)) {
    case ChangesAnswer::Save: return SaveBlocks();
    case ChangesAnswer::Discard: return true;
    case ChangesAnswer::Cancel: return false;
  }
  return false;
}
