// SPDX-License-Identifier: GPL-3.0-or-later
// Keys that do what the mouse does: Alt+1 to Alt+9 click a pylon number and go to the weapon
// list, Ctrl+R, Ctrl+S and Ctrl+U the Read, Save and Update buttons, Ctrl+O opens the file
// dialog as start-up does.
#include <QShortcut>

#include "forms/ControlNames.h"
#include "forms/Unit1.h"
#include "ui/CheckListBox.h"
#include "ui/Label.h"

namespace {

// A held key is one press, as with a button, so no command runs over and over.
template <typename Handler>
void Bind(TForm1* form, QKeyCombination keys, Handler handler) {
  auto* shortcut = new QShortcut(QKeySequence(keys), form);
  shortcut->setAutoRepeat(false);
  QObject::connect(shortcut, &QShortcut::activated, form, handler);
}

}  // namespace

// The shortcuts belong to the window, so they work wherever its focus is.
void TForm1::CreateShortcuts() {
  for (int pylon = 1; pylon <= 9; ++pylon) {
    ui::Label* label = findChild<ui::Label*>(PylonLabelName(pylon), Qt::FindDirectChildrenOnly);
    const QKeyCombination keys = Qt::AltModifier | Qt::Key(Qt::Key_0 + pylon);
    // The pylon numbers take no focus; the list they fill does, so a screen reader tells
    // the chosen group, which the list's name says, and the user goes on there.
    Bind(this, keys, [this, label] {
      label->Press();
      CheckListBox1->setFocus(Qt::ShortcutFocusReason);
    });
    label->SetKeyBinding(QKeySequence(keys).toString());
  }
  Bind(this, Qt::ControlModifier | Qt::Key_R, [this] { Button1Click(); });
  Bind(this, Qt::ControlModifier | Qt::Key_S, [this] { Button2Click(); });
  Bind(this, Qt::ControlModifier | Qt::Key_U, [this] { Button3Click(); });
  Bind(this, Qt::ControlModifier | Qt::Key_O, [this] { ChooseFile(); });
}
