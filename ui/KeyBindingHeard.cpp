// SPDX-License-Identifier: GPL-3.0-or-later
// AT-SPI reads a key binding as GTK writes one: the mnemonic, the path of mnemonics through
// the menus and the accelerator, apart by ";". Qt's bridge passes on whatever it is given, and
// Qt gives "Ctrl+R", which Orca takes for the path and never speaks.
#include "ui/KeyBindingHeard.h"

#include <QKeySequence>

namespace ui {
namespace {

// GTK's names: lower-case letters, digits and F-keys as they are; any other key by Qt's
// portable name, which GTK's share for most.
QString KeyName(Qt::Key key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return QChar(u'a' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return QChar(u'0' + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
    return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
  return QKeySequence(key).toString(QKeySequence::PortableText);
}

}  // namespace

QString KeyBindingHeard(const QKeySequence& key) {
  if (key.isEmpty()) return {};
  const QKeyCombination first = key[0];
  const Qt::KeyboardModifiers modifiers = first.keyboardModifiers();
  QString accelerator;
  if (modifiers & Qt::ControlModifier) accelerator += QStringLiteral("<Control>");
  if (modifiers & Qt::ShiftModifier) accelerator += QStringLiteral("<Shift>");
  if (modifiers & Qt::AltModifier) accelerator += QStringLiteral("<Alt>");
  if (modifiers & Qt::MetaModifier) accelerator += QStringLiteral("<Super>");
  accelerator += KeyName(first.key());
  // No mnemonic and no path: the entries are reached by the arrow keys.
  return QStringLiteral(";;") + accelerator;
}

}  // namespace ui
