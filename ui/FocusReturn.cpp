// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusReturn.h"

#include <QApplication>

namespace ui {

FocusReturn::FocusReturn()
    : window_(QApplication::activeWindow()), control_(QApplication::focusWidget()) {}

// Only what is still there and can take keys: a window closed or a control disabled meanwhile
// is left alone.
FocusReturn::~FocusReturn() {
  if (!window_ || !window_->isVisible()) return;
  window_->activateWindow();
  if (control_ && control_->window() == window_ && control_->isVisible() && control_->isEnabled())
    control_->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
