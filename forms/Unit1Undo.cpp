// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo: the document keeps the history, each change of the blocks one step; the
// unsaved-changes marker compares content, so undoing back to what was saved clears it and
// undoing past a save brings it back.
#include "forms/ChangesWindow.h"
#include "forms/Notices.h"
#include "forms/Shown.h"
#include "forms/Unit1.h"
#include "ui/CheckListBox.h"
#include "ui/NativePath.h"

void TForm1::UndoClick() {
  const loadout::BlockSet done = document_.Blocks();
  if (document_.Undo()) Tell(Notices::Undone(*document_.RedoStep(), document_.Blocks(), done));
}

void TForm1::RedoClick() {
  const loadout::BlockSet undone = document_.Blocks();
  if (document_.Redo()) Tell(Notices::Redone(*document_.UndoStep(), undone, document_.Blocks()));
}

// The one place that shows the document, whoever changed it. The list's marks are the
// control's own (a Read leaves them until a pylon number is clicked); they follow the blocks
// only where these changed wholesale. The rack boxes show what the block holds for the
// selected weapon.
void TForm1::DocumentChanged(const loadout::DocumentChange& change) {
  using Kind = loadout::DocumentChange::Kind;
  using loadout::StepKind;
  switch (change.What) {
    case Kind::Read:
      setAccessibleDescription(Shown(FromNativePath(document_.FileName())));
      ShowSelectedRacks();
      break;
    case Kind::Edited:
      if (change.Edit == StepKind::AddWeapon || change.Edit == StepKind::RemoveWeapon ||
          change.Edit == StepKind::UpdateRacks)
        ShowSelectedRacks();
      else
        ShowBlocks();
      break;
    case Kind::Undone:
    case Kind::Redone: ShowBlocks(); break;
    case Kind::FileChosen:
    case Kind::Saved: break;
  }
  ShowTitle();
  setWindowModified(document_.HasUnsavedChanges());
  NameWeaponList();
  EnableActions();
  if (changesWindow_) changesWindow_->DocumentChanged();
}

void TForm1::ShowBlocks() {
  FillWeaponList(document_.Loadout().GroupMarks(view_.CurrentGroup));
  if (const int index = CheckListBox1->ItemIndex(); index >= 0) ShowRacks(index + 1);
}

// A file that could be read but not opened for writing says so in the title as long as the
// window shows what was read from it.
void TForm1::ShowTitle() {
  const QString title =
      document_.ReadOnly()
          //: The main window's title while the file read cannot be written; [*] is where the
          //: unsaved-changes marker * appears.
          ? tr("Quorix 4.0 - Weapon Loader (read-only)[*]")
          //: The main window's title; [*] is where the unsaved-changes marker * appears.
          : tr("Quorix 4.0 - Weapon Loader[*]");
  if (windowTitle() != title) setWindowTitle(title);
}
