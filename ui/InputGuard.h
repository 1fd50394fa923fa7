// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

/**
 * true while `widget` takes the user's input: no box, file dialog or wait has disabled its
 * window, and no other window is modal. Whatever runs a command asks this first, however the
 * command came (mouse, key, menu, screen reader, drop, a call posted before).
 */
bool TakesInput(const QWidget& widget);

}  // namespace ui
