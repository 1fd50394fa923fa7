// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

/** a left click delivered to the target's window as the platform delivers it, so a modal window
 * blocks it */
inline void ClickThroughWindow(QWidget* target) {
  QWidget* window = target->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                    target->mapTo(window, target->rect().center()));
}

}  // namespace testsupport
