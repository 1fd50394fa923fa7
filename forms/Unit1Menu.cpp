// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu: every command of the window with its key, from a right click, the Menu
// key or Shift+F10. The window keeps its classic layout: this menu is the one place besides
// the keys where the commands without a button are found.
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include "forms/CommandKeys.h"
#include "forms/StepNames.h"
#include "forms/Unit1.h"
#include "ui/CheckListBox.h"

namespace {

// The key shows beside the command, and works while the menu is open, without taking the key
// from the window's own shortcut.
QAction* AddCommand(QMenu* menu, const QString& text, const QKeySequence& key) {
  QAction* action = menu->addAction(text);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WidgetShortcut);
  return action;
}

}  // namespace

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  ShowContextMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                              : KeyboardMenuPlace());
}

QPoint TForm1::KeyboardMenuPlace() const {
  const QWidget* focused = focusWidget();
  if (focused == CheckListBox1 && CheckListBox1->currentIndex().isValid()) {
    const QRect entry = CheckListBox1->visualRect(CheckListBox1->currentIndex());
    return CheckListBox1->viewport()->mapToGlobal(entry.center());
  }
  if (focused) return focused->mapToGlobal(focused->rect().center());
  return mapToGlobal(rect().center());
}

// Built on first use, so start-up never pays for it; its entries are enabled as it opens.
void TForm1::ShowContextMenu(QPoint globalPlace) {
  if (!contextMenu_) CreateContextMenu();
  EnableMenuCommands();
  contextMenu_->popup(globalPlace);
}

void TForm1::CreateContextMenu() {
  contextMenu_ = new QMenu(this);
  contextMenu_->setObjectName("ContextMenu");
  QMenu* menu = contextMenu_;
  MenuActions& a = menuActions_;
  a.Read = AddCommand(menu, tr("Read"), keys::Read);
  a.Save = AddCommand(menu, tr("Save"), keys::Save);
  a.Update = AddCommand(menu, tr("Update"), keys::Update);
  a.Open = AddCommand(menu, tr("Open…"), keys::Open);
  menu->addSeparator();
  a.Undo = AddCommand(menu, UndoText(std::nullopt), keys::Undo);
  a.Redo = AddCommand(menu, RedoText(std::nullopt), keys::Redo);
  menu->addSeparator();
  a.Copy = AddCommand(menu, tr("Copy group"), QKeySequence::Copy);
  a.Paste = AddCommand(menu, tr("Paste group"), QKeySequence::Paste);
  menu->addSeparator();
  a.Import = AddCommand(menu, tr("Import load-out…"), keys::Import);
  a.Export = AddCommand(menu, tr("Export load-out…"), keys::Export);
  menu->addSeparator();
  a.Changes = AddCommand(menu, tr("Changes"), keys::Changes);
  a.Restore = AddCommand(menu, tr("Restore original…"), {});
  menu->addSeparator();
  a.Help = AddCommand(menu, tr("Help"), keys::Help);

  // Run once the menu has closed, as a click on a button would, so that a question or a
  // dialog the command opens stands alone.
  const auto bind = [this](QAction* action, void (TForm1::*handler)()) {
    connect(action, &QAction::triggered, this, handler, Qt::QueuedConnection);
  };
  bind(a.Read, &TForm1::Button1Click);
  bind(a.Save, &TForm1::Button2Click);
  bind(a.Update, &TForm1::Button3Click);
  bind(a.Open, &TForm1::ChooseFile);
  bind(a.Undo, &TForm1::UndoClick);
  bind(a.Redo, &TForm1::RedoClick);
  bind(a.Copy, &TForm1::CopyGroup);
  bind(a.Paste, &TForm1::PasteGroup);
  bind(a.Import, &TForm1::ImportLoadout);
  bind(a.Export, &TForm1::ExportLoadout);
  bind(a.Changes, &TForm1::ShowChanges);
  bind(a.Restore, &TForm1::RestoreOriginalClick);
  bind(a.Help, &TForm1::ShowHelp);
}

// What each command needs to do anything at all; the rest is always there.
void TForm1::EnableMenuCommands() {
  MenuActions& a = menuActions_;
  a.Read->setEnabled(!document_.FileName().empty());
  a.Save->setEnabled(document_.MaySave());
  const int index = CheckListBox1->ItemIndex();
  a.Update->setEnabled(index >= 0 &&
                       document_.Loadout().FindSlot(view_.CurrentGroup, index + 1).has_value());
  a.Undo->setEnabled(document_.CanUndo());
  a.Undo->setText(UndoText(document_.UndoStep()));
  a.Redo->setEnabled(document_.CanRedo());
  a.Redo->setText(RedoText(document_.RedoStep()));
  a.Paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
  loadout::BlockSet original{};
  a.Restore->setEnabled(document_.ReadOriginal(original).Ok());
  a.Help->setEnabled(helpWindow_ != nullptr);
}
