// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OtherWindowsDisabled.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace ui {

// A disabled widget ignores mouse and keys, and Qt's accessible interfaces refuse their actions
// on it; drops and the window manager's close requests still come to its window, so they are
// refused there.
OtherWindowsDisabled::OtherWindowsDisabled(QWidget* kept) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window == kept || !window->isVisible() || !window->isEnabled()) continue;
    if (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog) continue;
    disabled_.push_back({window, window->windowHandle(), window->focusWidget()});
    if (window->windowHandle() != nullptr) window->windowHandle()->installEventFilter(this);
    window->setEnabled(false);
  }
  // A box owned by a window is disabled with it, yet it is the one window that takes input.
  if (kept != nullptr && !kept->isEnabled()) kept->setEnabled(true);
}

OtherWindowsDisabled::~OtherWindowsDisabled() {
  // Last disabled, first enabled again. (Reverse iterators: clang's checks cannot compile
  // libstdc++'s std::views::reverse.)
  for (auto each = disabled_.rbegin(); each != disabled_.rend(); ++each) {
    if (each->Handle) each->Handle->removeEventFilter(this);
    if (!each->Window) continue;
    each->Window->setEnabled(true);
    if (each->Focus && each->Window->focusWidget() == nullptr) each->Focus->setFocus();
  }
}

bool OtherWindowsDisabled::eventFilter(QObject* /*watched*/, QEvent* event) {
  switch (event->type()) {
    case QEvent::Close:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: event->ignore(); return true;
    default: return false;
  }
}

}  // namespace ui
