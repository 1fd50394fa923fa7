// SPDX-License-Identifier: GPL-3.0-or-later
// Saving safely: never over another program's load-out unasked, never without a backup of
// the original, and never losing changes on Read or close without asking.
#include "forms/Questions.h"
#include "forms/Unit1.h"
#include "loadout/SafeSave.h"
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

bool TForm1::SaveBlocks() {
  const std::string& file = *loadout_.ReadFrom;
  const QString path = FromNativePath(file);
  loadout::FileResult result = loadout::SaveLoadout(file, loadout_.Blocks, loadout_.OnDisk);
  if (result.Status == loadout::FileStatus::ChangedOnDisk) {
    if (!AskOverwriteOtherWriter(this, path)) return false;
    result = loadout::OverwriteLoadout(file, loadout_.Blocks);
  }
  if (result.Ok()) {
    loadout_.MarkSaved();
    ShowUnsavedChanges();
    return true;
  }
  // A write that failed part-way has left some of our blocks in the file; knowing them keeps
  // the next save from taking them for another program's.
  if (result.Status == loadout::FileStatus::IoError)
    static_cast<void>(loadout::ReadLoadout(file, loadout_.OnDisk));
  ui::ShowMessageBox(SaveFailureText(path, result), "ERROR");
  return false;
}

bool TForm1::MayDiscardChanges(const QString& ending) {
  if (!loadout_.HasUnsavedChanges()) return true;
  switch (AskAboutUnsavedChanges(this, FromNativePath(*loadout_.ReadFrom), ending)) {
    case ChangesAnswer::Save: return SaveBlocks();
    case ChangesAnswer::Discard: return true;
    case ChangesAnswer::Cancel: return false;
  }
  return false;
}
