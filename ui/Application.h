// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace ui {

/**
 * The application object. An exception escaping an event handler ends only that
 * handler: it is shown in a box with a stop icon, captioned with the program's name,
 * and the program goes on.
 */
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

/** the box an escaped exception is shown in: stop icon, OK, the program's name as caption */
void ShowException(const QString& text);

}  // namespace ui
