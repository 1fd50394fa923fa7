// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace ui {

/**
 * tells screen readers what our own controls and windows are, and when a window's title
 * changes; call once at start
 */
void InstallAccessibility(QApplication& application);

}  // namespace ui
