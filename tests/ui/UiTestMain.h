// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

#include "ui/Application.h"

// The tests run inside our own application object, so exceptions are displayed the way
// the program displays them. Test mode keeps Qt's own settings (the file dialog writes
// some) out of the user's home.
#define UI_TEST_MAIN(TestClass)                                      \
  int main(int argc, char** argv) {                                  \
    QStandardPaths::setTestModeEnabled(true);                        \
    ui::Application app(argc, argv);                                 \
    QCoreApplication::setApplicationName(QStringLiteral("ui-test")); \
    TestClass test;                                                  \
    return QTest::qExec(&test, argc, argv);                          \
  }
