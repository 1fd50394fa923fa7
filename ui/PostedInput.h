// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>
#include <utility>

#include "ui/InputGuard.h"

namespace ui {

/**
 * Runs `work` on `target` just after the event being handled, as the answer to input that came
 * while the target took it (a drop, a screen reader's action, a menu entry). Should the target
 * take no input by then (TakesInput), because a box or a wait has disabled its window, or be
 * gone, the work is dropped: it must not run inside that box or wait.
 */
template <typename Target, typename Work>
void PostInput(Target* target, Work work) {
  QMetaObject::invokeMethod(
      target,
      [guard = QPointer<Target>(target), work = std::move(work)] {
        if (guard && TakesInput(*guard)) work(guard.data());
      },
      Qt::QueuedConnection);
}

}  // namespace ui
