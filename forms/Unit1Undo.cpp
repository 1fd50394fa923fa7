// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo: each change of the blocks from the window is one step holding all five
// blocks before and after it; the unsaved-changes marker compares content, so undoing back to
// what was saved clears it and undoing past a save brings it back.
#include <QAction>
#include <QKeySequence>
#include <QUndoStack>
#include <functional>
#include <utility>

#include "forms/Unit1.h"
#include "ui/CheckListBox.h"

namespace {

class BlocksChange : public QUndoCommand {
 public:
  using Apply = std::function<void(const loadout::BlockSet&)>;

  BlocksChange(const QString& what, const loadout::BlockSet& before, const loadout::BlockSet& after,
               Apply apply)
      : QUndoCommand(what), before_(before), after_(after), apply_(std::move(apply)) {}

  void undo() override { apply_(before_); }
  // The stack redoes a step as it takes it; the window has made that change already.
  void redo() override {
    if (done_) apply_(after_);
    done_ = true;
  }

 private:
  loadout::BlockSet before_;
  loadout::BlockSet after_;
  Apply apply_;
  bool done_ = false;
};

}  // namespace

// Window-wide shortcuts, so the keys work whichever control has the focus.
void TForm1::CreateUndoActions() {
  undoStack_ = new QUndoStack(this);
  QAction* undo = undoStack_->createUndoAction(this);
  undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
  QAction* redo = undoStack_->createRedoAction(this);
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  for (QAction* action : {undo, redo}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
  }
}

void TForm1::RecordEdit(const loadout::BlockSet& before, const QString& what) {
  if (loadout_.Blocks == before) return;
  undoStack_->push(
      new BlocksChange(what, before, loadout_.Blocks,
                       [this](const loadout::BlockSet& blocks) { RestoreBlocks(blocks); }));
  ShowUnsavedChanges();
}

void TForm1::RestoreBlocks(const loadout::BlockSet& blocks) {
  loadout_.Blocks = blocks;
  ShowBlocks();
  ShowUnsavedChanges();
}

void TForm1::ShowBlocks() {
  FillWeaponList(loadout_.GroupMarks(loadout_.CurrentGroup));
  if (const int index = CheckListBox1->ItemIndex(); index >= 0) ShowRacks(index + 1);
}

void TForm1::StartHistory() {
  loadout_.MarkSaved();
  undoStack_->clear();
  ShowUnsavedChanges();
}

void TForm1::ShowUnsavedChanges() { setWindowModified(loadout_.HasUnsavedChanges()); }
