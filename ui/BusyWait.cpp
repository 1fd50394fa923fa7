// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BusyWait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>

#include "ui/OtherWindowsDisabled.h"

namespace ui {

BusyWait::BusyWait() = default;

BusyWait::~BusyWait() {
  if (!disabled_) return;
  disabled_.reset();
  QGuiApplication::restoreOverrideCursor();
}

// Clicks and keys that come meanwhile are kept by Qt and delivered once the wait is over; work
// posted before the wait, which runs in it, finds the windows disabled.
void BusyWait::Tick() {
  if (!disabled_) {
    disabled_ = std::make_unique<OtherWindowsDisabled>();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ui
