// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Application.h"

#include <QMessageBox>
#include <exception>

#include "ui/Fonts.h"
#include "ui/Hints.h"

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  MapWindowsFonts();
  InstallHintTiming(*this);
}

// Catching here, around each event's delivery, ends only the handler that threw.
bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ShowException(QStringLiteral("Unknown exception"));
  }
  return false;
}

void ShowException(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text,
                  QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace ui
