// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>

class QAction;
class QMenu;

class ChangesWindow;

namespace testsupport {

class Editor;

/** a point of the main window over the aircraft */
inline constexpr QPoint OverTheAircraft{380, 60};

/** the main window's context menu, once the window has made it; open or not */
QMenu* ContextMenu(Editor& editor);
/** a right click at `at` in the main window, as the mouse makes it; the menu when it opened */
QMenu* RightClickMenu(Editor& editor, QPoint at = OverTheAircraft);
/** the menu's first entry whose text starts with `text`; never a separator */
QAction* MenuEntry(QMenu& menu, const QString& text);
/** a click on the entry of the open menu; what it posted runs before this returns */
void ClickEntry(QMenu& menu, QAction& entry);
/** the Changes window, once the main window has made it; shown or not */
ChangesWindow* TheChangesWindow();

}  // namespace testsupport
