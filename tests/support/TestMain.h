// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

#include "ui/Application.h"

// Runs a Qt Test class inside the program's own application object, so fonts, hint timing and
// the display of escaped exceptions are as in the real program. Test mode keeps whatever Qt
// writes for the user (the file dialog's settings) out of the user's home.
#define QWL_TEST_MAIN(TestClass)                                  \
  int main(int argc, char** argv) {                               \
    QStandardPaths::setTestModeEnabled(true);                     \
    QCoreApplication::setApplicationName("quorix-weapon-loader"); \
    ui::Application application(argc, argv);                      \
    TestClass test;                                               \
    return QTest::qExec(&test, argc, argv);                       \
  }
