// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands: one action each, with its text, keys and enabled rule here, whatever
// triggers it: its button, its keys (Ctrl+R, Ctrl+S and Ctrl+U the Read, Save and Update
// buttons, Ctrl+O the file dialog as start-up opens it, Ctrl+D the Changes window, F1 the
// help window, Alt+1 to Alt+9 the pylon numbers, the Menu key and Shift+F10 the context
// menu), the context menu or a screen reader. All of them run through one guard.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "forms/CommandKeys.h"
#include "forms/ControlNames.h"
#include "forms/StepNames.h"
#include "forms/Unit1.h"
#include "ui/CheckListBox.h"
#include "ui/InputGuard.h"
#include "ui/Label.h"
#include "ui/PostedInput.h"

namespace {

using Command = TForm1::Command;

struct CommandRow {
  Command Which;
  const char* Text;  // in TForm1's words; none where the history names it
  QKeyCombination Key;
  QKeyCombination OtherKey;
  QKeySequence::StandardKey Standard;  // the platform's keys, where the command has them
  bool Repeats;                        // a held key runs it again and again
  void (TForm1::*Handler)();
};

constexpr QKeyCombination NoKey{};
constexpr QKeySequence::StandardKey NoStandard = QKeySequence::UnknownKey;

// A held key is one press, as with a button, so no command but undo, redo and the clipboard's
// runs over and over.
QList<QKeySequence> KeysOf(const CommandRow& row) {
  QList<QKeySequence> keys;
  if (row.Standard != NoStandard) keys << QKeySequence::keyBindings(row.Standard);
  for (const QKeyCombination key : {row.Key, row.OtherKey})
    if (key != NoKey) keys << QKeySequence(key);
  return keys;
}

}  // namespace

// Window-wide keys, so they work wherever the window's focus is, the weapon list too. The
// pylon numbers' keys have their rows in the loop below.
void TForm1::CreateActions() {
  static const std::array<CommandRow, 14> Rows{{
      {Command::Read, QT_TR_NOOP("Read"), keys::Read, NoKey, NoStandard, false,
       &TForm1::Button1Click},
      {Command::Save, QT_TR_NOOP("Save"), keys::Save, NoKey, NoStandard, false,
       &TForm1::Button2Click},
      {Command::Update, QT_TR_NOOP("Update"), keys::Update, NoKey, NoStandard, false,
       &TForm1::Button3Click},
      {Command::Open, QT_TR_NOOP("Open…"), keys::Open, NoKey, NoStandard, false,
       &TForm1::ChooseFile},
      {Command::Undo, nullptr, keys::Undo, NoKey, NoStandard, true, &TForm1::UndoClick},
      {Command::Redo, nullptr, keys::Redo, keys::RedoToo, NoStandard, true, &TForm1::RedoClick},
      {Command::Copy, QT_TR_NOOP("Copy group"), NoKey, NoKey, QKeySequence::Copy, true,
       &TForm1::CopyGroup},
      {Command::Paste, QT_TR_NOOP("Paste group"), NoKey, NoKey, QKeySequence::Paste, true,
       &TForm1::PasteGroup},
      {Command::Import, QT_TR_NOOP("Import load-out…"), keys::Import, NoKey, NoStandard, false,
       &TForm1::ImportLoadout},
      {Command::Export, QT_TR_NOOP("Export load-out…"), keys::Export, NoKey, NoStandard, false,
       &TForm1::ExportLoadout},
      {Command::Changes, QT_TR_NOOP("Changes"), keys::Changes, NoKey, NoStandard, false,
       &TForm1::ShowChanges},
      {Command::Restore, QT_TR_NOOP("Restore original…"), NoKey, NoKey, NoStandard, false,
       &TForm1::RestoreOriginalClick},
      {Command::Help, QT_TR_NOOP("Help"), keys::Help, NoKey, NoStandard, false, &TForm1::ShowHelp},
      // Taken here rather than left to the platform, which does not turn every key into a
      // context menu event on every desktop.
      {Command::ContextMenu, nullptr, keys::MenuKey, keys::ContextMenu, NoStandard, false, nullptr},
  }};
  const auto make = [this](Command command, const QString& text, const QList<QKeySequence>& keys,
                           bool repeats) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setAutoRepeat(repeats);
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    addAction(action);
    actions_[std::size_t(command)] = action;
  };
  for (const CommandRow& row : Rows)
    make(row.Which, row.Text ? tr(row.Text) : QString(), KeysOf(row), row.Repeats);
  for (int pylon = 1; pylon <= 9; ++pylon)
    make(Command(int(Command::Pylon1) + pylon - 1), tr("Pylon %1").arg(pylon),
         {QKeySequence(Qt::AltModifier | Qt::Key(Qt::Key_0 + pylon))}, false);
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
    clipboardHasText_ = !QGuiApplication::clipboard()->text().isEmpty();
    EnableActions();
  });
  EnableActions();
}

// The one way a command runs, whatever asked for it. Nothing runs under a box, a file dialog or
// a wait, where the window takes no input: a click, a key or a screen reader's action that
// comes then, or was posted before, is dropped. A menu closes before the entry chosen in it
// runs; one still open was acted on by a screen reader, which is answered before the command
// runs, once the menu has gone, so that a question or a dialog it opens stands alone.
void TForm1::RunCommand(Command command) {
  if (!ui::TakesInput(*this)) return;
  if (contextMenu_ && contextMenu_->isVisible()) {
    contextMenu_->hide();
    ui::PostInput(this, [command](TForm1* form) { form->RunHandler(command); });
    return;
  }
  RunHandler(command);
}

void TForm1::RunHandler(Command command) {
  switch (command) {
    case Command::Read: Button1Click(); return;
    case Command::Save: Button2Click(); return;
    case Command::Update: Button3Click(); return;
    case Command::Open: ChooseFile(); return;
    case Command::Undo: UndoClick(); return;
    case Command::Redo: RedoClick(); return;
    case Command::Copy: CopyGroup(); return;
    case Command::Paste: PasteGroup(); return;
    case Command::Import: ImportLoadout(); return;
    case Command::Export: ExportLoadout(); return;
    case Command::Changes: ShowChanges(); return;
    case Command::Restore: RestoreOriginalClick(); return;
    case Command::Help: ShowHelp(); return;
    case Command::ContextMenu: ShowContextMenu(KeyboardMenuPlace()); return;
    default: PressPylonKey(int(command) - int(Command::Pylon1) + 1); return;
  }
}

// The pylon numbers take no focus; the list they fill does, so a screen reader tells the chosen
// group, which the list's name says, and the user goes on there.
void TForm1::PressPylonKey(int pylon) {
  findChild<ui::Label*>(PylonLabelName(pylon), Qt::FindDirectChildrenOnly)->Press();
  CheckListBox1->setFocus(Qt::ShortcutFocusReason);
}

// Read, Save and Update stay enabled, as their buttons always are: each says itself why it
// cannot run. A disabled action's keys do nothing, as with an empty history.
void TForm1::EnableActions() {
  const auto enable = [this](Command command, bool on) { Action(command)->setEnabled(on); };
  enable(Command::Undo, document_.CanUndo());
  Action(Command::Undo)->setText(UndoText(document_.UndoStep()));
  enable(Command::Redo, document_.CanRedo());
  Action(Command::Redo)->setText(RedoText(document_.RedoStep()));
  enable(Command::Paste, clipboardHasText_);
  enable(Command::Restore, originalReadable_);
}

// Looked at when the menu opens, where the user sees them, rather than after every change: the
// clipboard may belong to another program, and the original is a file.
void TForm1::LookOutside() {
  clipboardHasText_ = !QGuiApplication::clipboard()->text().isEmpty();
  loadout::BlockSet original{};
  originalReadable_ = document_.ReadOriginal(original).Ok();
}
