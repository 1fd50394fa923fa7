// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ui {

/**
 * Shows text (line feeds start new lines) in a box with no owner window, no icon and
 * one OK button, and returns once it is closed. Other windows stay enabled meanwhile,
 * so their handlers may run before this call returns.
 */
void ShowMessageBox(const QString& text, const QString& caption);

}  // namespace ui
