// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Memo.h"

#include <QGuiApplication>

namespace ui {

// Qt's text box lays out a placeholder document in the application's font as it is built, and
// drops it at once for its own. Built while that font is the window's, the placeholder finds
// the font already loaded instead of loading, at start-up, a family nothing draws with. The
// box itself takes the window's font either way. The font is swapped below the widgets' level:
// QApplication::setFont would also drop the fonts the desktop gives menus and dialogs.
QPlainTextEdit* NewMemo(QWidget& parent) {
  const QFont application = QGuiApplication::font();
  const bool other = application != parent.font();
  if (other) QGuiApplication::setFont(parent.font());
  auto* memo = new QPlainTextEdit(&parent);
  if (other) QGuiApplication::setFont(application);
  return memo;
}

}  // namespace ui
