// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

/** tells screen readers what our own controls are; call once at start */
void InstallAccessibility();

}  // namespace ui
