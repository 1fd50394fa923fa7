// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the editor: the main window first, then the hidden help window, then the loop.
#include <exception>

#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName("quorix-weapon-loader");
  QCoreApplication::setApplicationVersion(QStringLiteral(QWL_VERSION));
  ui::Application application(argc, argv);
  try {
    TForm1 Form1;
    TForm2 Form2;
    Form1.SetHelpWindow(&Form2);
    Form1.show();
    return application.exec();
  } catch (const std::exception& error) {
    // Start-up failed: say why, and do not report success.
    ui::ShowException(QString::fromLocal8Bit(error.what()));
    return 1;
  }
}
