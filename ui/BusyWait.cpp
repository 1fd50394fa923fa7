// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BusyWait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>

namespace ui {

BusyWait::BusyWait() { ++underway_; }

BusyWait::~BusyWait() {
  if (cursorShown_) QGuiApplication::restoreOverrideCursor();
  --underway_;
}

// Clicks and keys that come meanwhile are kept by Qt and delivered once the wait is over.
void BusyWait::Tick() {
  if (!cursorShown_) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    cursorShown_ = true;
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ui
