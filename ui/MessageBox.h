// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ui {

/**
 * Shows text (line feeds start new lines) in a box with no owner window, no icon and
 * one OK button, modal to the whole program, and returns once it is closed.
 */
void ShowMessageBox(const QString& text, const QString& caption);

}  // namespace ui
