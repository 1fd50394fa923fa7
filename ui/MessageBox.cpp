// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBox.h"

#include <QMessageBox>

#include "ui/RunModal.h"

namespace ui {

// Quitting the application ends the box's loop too.
void ShowMessageBox(const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  RunModal(box);
}

}  // namespace ui
