// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

/**
 * Gives the keyboard focus back to the control that had it, in its window, when it ends. A
 * file dialog that closes leaves the focus to the window system, which does not always hand it
 * back (Wine's window manager keeps it), and keys then reach no control until a click.
 */
class FocusReturn {
 public:
  FocusReturn();
  ~FocusReturn();
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> control_;
};

}  // namespace ui
