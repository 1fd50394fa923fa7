// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testsupport {

/**
 * Runs `act` on the first visible top-level widget of type W that `accepts`, once it
 * appears; it polls, so it works from inside the loop that shows the widget. `act` must
 * close the widget and must not use QVERIFY (a failure there would leave it open and
 * the test hanging): record what it sees and check after the call returns.
 */
template <typename W>
void WhenShown(std::function<void(W*)> act, std::function<bool(W*)> accepts = {}) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act), accepts]() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      W* found = qobject_cast<W*>(widget);
      if (found == nullptr || !found->isVisible() || (accepts && !accepts(found))) continue;
      timer->stop();
      timer->deleteLater();
      act(found);
      return;
    }
  });
  timer->start();
}

}  // namespace testsupport
