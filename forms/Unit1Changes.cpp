// SPDX-License-Identifier: GPL-3.0-or-later
// The Changes window and Restore original: what differs from the file or from its original,
// and the original's blocks back in the window as one step that Save writes, and Undo takes
// back.
#include <QCoreApplication>

#include "forms/ChangesWindow.h"
#include "forms/FileTexts.h"
#include "forms/Notices.h"
#include "forms/Questions.h"
#include "forms/Shown.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "ui/MessageBox.h"
#include "ui/NativePath.h"

// Built on first use: start-up never pays for it.
void TForm1::ShowChanges() {
  if (!changesWindow_) changesWindow_ = std::make_unique<ChangesWindow>(document_);
  changesWindow_->ShowBeside(*this);
}

void TForm1::ShowHelp() {
  if (helpWindow_) helpWindow_->Show();
}

void TForm1::RestoreOriginalClick() {
  const QString path = FromNativePath(document_.OriginalPath().value_or(std::string()));
  loadout::BlockSet original{};
  if (const loadout::FileResult read = document_.ReadOriginal(original); !read.Ok()) {
    // The menu offered it, but the file went or changed before the click.
    ui::ShowMessageBox(tr("The original %1 cannot be read\n%2")
                           .arg(Shown(path), FailureReason(path, read.Status, read.Detail)),
                       tr("ERROR"));
    return;
  }
  if (original == document_.Blocks()) {
    TellNothingToRestore(this, path);
    return;
  }
  if (!AskRestoreOriginal(this, path, document_.Blocks(), original)) return;
  document_.RestoreOriginal(original);
  Tell(Notices::Restored(path));
}
