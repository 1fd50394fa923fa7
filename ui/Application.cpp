// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Application.h"

#include <QMessageBox>
#include <QSettings>
#include <exception>

#include "ui/Accessibility.h"
#include "ui/Fonts.h"
#include "ui/Hints.h"
#include "ui/RunModal.h"
#include "ui/Translations.h"

namespace ui {

namespace {

// Qt's file dialog records its history in the user's settings when it closes. This program
// keeps no settings, so that record is sent where no file can be made.
void KeepNoSettings() {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

}  // namespace

// Everything the whole process needs set once, before the first window exists.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Before any text is made: every window and box takes its texts in the user's language.
  InstallTranslations(*this, MessageLanguages());
  MapWindowsFonts();
  InstallHintTiming(*this);
  KeepNoSettings();
  InstallAccessibility(*this);
}

// Catching here, around each event's delivery, ends only the handler that threw.
bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ShowException(QCoreApplication::translate("ui::Application", "Unknown exception"));
  }
  return false;
}

void ShowException(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text,
                  QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  RunModal(box);
}

}  // namespace ui
