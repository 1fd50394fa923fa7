// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu: every command of the window with its key, from a right click, the Menu
// key or Shift+F10. The window keeps its classic layout: this menu is the one place besides
// the keys where the commands without a button are found.
#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QMenu>
#include <array>
#include <optional>

#include "forms/Unit1.h"
#include "ui/CheckListBox.h"
#include "ui/InputGuard.h"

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

// Built on first use, so start-up never pays for it; its entries are enabled as it opens. It
// opens only while the window takes input, as the commands run.
void TForm1::ShowContextMenu(QPoint globalPlace) {
  if (!ui::TakesInput(*this)) return;
  if (!contextMenu_) CreateContextMenu();
  LookOutside();
  EnableActions();
  contextMenu_->popup(globalPlace);
}

// The commands' own actions, so each entry shows the command's key and is enabled as its key
// is. An entry chosen runs once the menu has closed (RunCommand).
void TForm1::CreateContextMenu() {
  contextMenu_ = new QMenu(this);
  contextMenu_->setObjectName("ContextMenu");
  static constexpr std::array<std::optional<Command>, 18> Entries{
      Command::Read,    Command::Save,   Command::Update, Command::Open, std::nullopt,
      Command::Undo,    Command::Redo,   std::nullopt,    Command::Copy, Command::Paste,
      std::nullopt,     Command::Import, Command::Export, std::nullopt,  Command::Changes,
      Command::Restore, std::nullopt,    Command::Help};
  for (const std::optional<Command>& entry : Entries) {
    if (entry)
      contextMenu_->addAction(Action(*entry));
    else
      contextMenu_->addSeparator();
  }
}
