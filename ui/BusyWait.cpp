// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BusyWait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include "ui/OtherWindowsDisabled.h"

namespace ui {

BusyWait::BusyWait() = default;

BusyWait::~BusyWait() {
  if (!disabled_) return;
  disabled_.reset();
  QGuiApplication::restoreOverrideCursor();
}

// Clicks, keys and close requests that come meanwhile reach the disabled windows, which drop
// them: held back, they would run once the wait is over, on what the user saw before it. Work
// posted before the wait, which runs in it, finds the windows disabled too.
void BusyWait::Tick() {
  if (!disabled_) {
    disabled_ = std::make_unique<OtherWindowsDisabled>();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  QCoreApplication::processEvents();
}

}  // namespace ui
