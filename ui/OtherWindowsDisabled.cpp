// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OtherWindowsDisabled.h"

#include <QApplication>
#include <QEvent>
#include <ranges>

namespace ui {

// A disabled widget ignores mouse, keys and drops, and Qt's accessible interfaces refuse their
// actions on it; a close request from the window manager still comes, so it is refused here.
OtherWindowsDisabled::OtherWindowsDisabled(QWidget* kept) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window == kept || !window->isVisible() || !window->isEnabled()) continue;
    if (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog) continue;
    disabled_.push_back({window, window->focusWidget()});
    window->installEventFilter(this);
    window->setEnabled(false);
  }
  // A box owned by a window is disabled with it, yet it is the one window that takes input.
  if (kept != nullptr && !kept->isEnabled()) kept->setEnabled(true);
}

OtherWindowsDisabled::~OtherWindowsDisabled() {
  for (const Disabled& each : std::views::reverse(disabled_)) {
    if (!each.Window) continue;
    each.Window->removeEventFilter(this);
    each.Window->setEnabled(true);
    if (each.Focus && each.Window->focusWidget() == nullptr) each.Focus->setFocus();
  }
}

bool OtherWindowsDisabled::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() != QEvent::Close) return false;
  event->ignore();
  return true;
}

}  // namespace ui
