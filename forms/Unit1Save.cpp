// SPDX-License-Identifier: GPL-3.0-or-later
// Saving safely: never over another program's load-out unasked, never without a backup of
// the original, and never losing changes on Read or close without asking.
#include "forms/Questions.h"
#include "forms/Unit1.h"
#include "ui/MessageBox.h"
#include "ui/NativePath.h"

namespace {

QString SaveFailureText(const QString& path, const loadout::FileResult& result) {
  const QString reason = QString::fromLocal8Bit(result.Reason);
  if (result.Status == loadout::FileStatus::BackupFailed)
    return "Error writing file " + path + "\nNo backup could be made: " + reason;
  return "Error writing file " + path + "\n" + reason;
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
  ui::ShowMessageBox(SaveFailureText(path, result), "ERROR");
  return false;
}

bool TForm1::MayDiscardChanges(const QString& ending) {
  if (!document_.HasUnsavedChanges()) return true;
  switch (AskAboutUnsavedChanges(this, FromNativePath(*document_.ReadFrom()), ending)) {
    case ChangesAnswer::Save: return SaveBlocks();
    case ChangesAnswer::Discard: return true;
    case ChangesAnswer::Cancel: return false;
  }
  return false;
}
