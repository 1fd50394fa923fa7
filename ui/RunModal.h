// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;

namespace ui {

/**
 * Runs a box or dialog modal to the whole program and returns its result once it is closed.
 * Meanwhile the other windows are disabled, so none of their handlers runs before it returns.
 */
int RunModal(QDialog& dialog);

}  // namespace ui
