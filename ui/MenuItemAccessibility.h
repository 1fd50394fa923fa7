// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QAction;
class QMenu;

namespace ui {

/**
 * An entry of a popup menu as a screen reader finds it: a menu item (or a separator) inside
 * its menu, named by its text, focused while it is the menu's active entry, whose press action
 * triggers it and names its key in the words the platform's screen readers speak
 * (KeyBindingHeard). Qt's own entry gives the key as Qt writes it, which Orca does not speak.
 */
QAccessibleInterface* MakeMenuItemInterface(QMenu* menu, QAction* action);

}  // namespace ui
