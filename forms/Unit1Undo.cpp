// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo: the document keeps the history, each change of the blocks one step; the
// unsaved-changes marker compares content, so undoing back to what was saved clears it and
// undoing past a save brings it back.
#include "forms/ChangesWindow.h"
#include "forms/Notices.h"
#include "forms/Unit1.h"
#include "ui/CheckListBox.h"
#include "ui/NativePath.h"

void TForm1::UndoClick() {
  if (document_.Undo()) Tell(Notices::Undone(*document_.RedoStep()));
}

void TForm1::RedoClick() {
  if (document_.Redo()) Tell(Notices::Redone(*document_.UndoStep()));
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
      setAccessibleDescription(FromNativePath(document_.FileName()));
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
  setWindowModified(document_.HasUnsavedChanges());
  NameWeaponList();
  EnableActions();
  if (changesWindow_) changesWindow_->DocumentChanged();
}

void TForm1::ShowBlocks() {
  FillWeaponList(document_.Loadout().GroupMarks(view_.CurrentGroup));
  if (const int index = CheckListBox1->ItemIndex(); index >= 0) ShowRacks(index + 1);
}
