// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo: the document keeps the history, each change of the blocks one step; the
// unsaved-changes marker compares content, so undoing back to what was saved clears it and
// undoing past a save brings it back.
#include <QAction>
#include <QKeySequence>

#include "forms/ChangesWindow.h"
#include "forms/CommandKeys.h"
#include "forms/Notices.h"
#include "forms/StepNames.h"
#include "forms/Unit1.h"
#include "ui/CheckListBox.h"

// Window-wide shortcuts, so the keys work whichever control has the focus.
void TForm1::CreateUndoActions() {
  undoAction_ = new QAction(this);
  undoAction_->setShortcuts({QKeySequence(keys::Undo)});
  connect(undoAction_, &QAction::triggered, this, &TForm1::UndoClick);
  redoAction_ = new QAction(this);
  redoAction_->setShortcuts({QKeySequence(keys::Redo), QKeySequence(keys::RedoToo)});
  connect(redoAction_, &QAction::triggered, this, &TForm1::RedoClick);
  for (QAction* action : {undoAction_, redoAction_}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
  }
  ShowEdit();
}

void TForm1::UndoClick() {
  const loadout::BlockSet done = document_.Blocks();
  if (!document_.Undo()) return;
  ShowBlocks();
  ShowEdit();
  Tell(Notices::Undone(*document_.RedoStep(), document_.Blocks(), done));
}

void TForm1::RedoClick() {
  const loadout::BlockSet undone = document_.Blocks();
  if (!document_.Redo()) return;
  ShowBlocks();
  ShowEdit();
  Tell(Notices::Redone(*document_.UndoStep(), undone, document_.Blocks()));
}

void TForm1::ShowBlocks() {
  FillWeaponList(document_.Loadout().GroupMarks(view_.CurrentGroup));
  if (const int index = CheckListBox1->ItemIndex(); index >= 0) ShowRacks(index + 1);
}

// A disabled action's keys do nothing, as with an empty history before.
void TForm1::ShowEdit() {
  ShowTitle();
  setWindowModified(document_.HasUnsavedChanges());
  NameWeaponList();
  undoAction_->setEnabled(document_.CanUndo());
  undoAction_->setText(UndoText(document_.UndoStep()));
  redoAction_->setEnabled(document_.CanRedo());
  redoAction_->setText(RedoText(document_.RedoStep()));
  if (changesWindow_) changesWindow_->DocumentChanged();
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
