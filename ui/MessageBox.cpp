// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBox.h"

#include <QEventLoop>
#include <QMessageBox>
#include <memory>

namespace ui {

// A non-modal box with a local loop: the call waits like a modal one, yet the other
// windows keep taking input, and their handlers may run before it returns.
void ShowMessageBox(const QString& text, const QString& caption) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
  box->setTextFormat(Qt::PlainText);
  box->setWindowModality(Qt::NonModal);

  QEventLoop loop;
  QObject::connect(box.get(), &QDialog::finished, &loop, &QEventLoop::quit);
  box->show();
  // Quitting the application ends every running loop, this one too.
  loop.exec();
}

}  // namespace ui
