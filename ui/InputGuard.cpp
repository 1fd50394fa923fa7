// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/InputGuard.h"

#include <QApplication>
#include <QWidget>

namespace ui {

// A box disables the other windows (OtherWindowsDisabled); a modal window of Qt's own that
// disabled nothing still owns the input.
bool TakesInput(const QWidget& widget) {
  if (!widget.isEnabled()) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == widget.window();
}

}  // namespace ui
