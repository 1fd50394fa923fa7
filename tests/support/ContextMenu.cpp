// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ContextMenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "forms/ChangesWindow.h"
#include "tests/support/Editor.h"

namespace testsupport {

// Looked up by the object name "ContextMenu" among the main window's children, so this is null
// until the window has built its menu, and it may be hidden.
QMenu* ContextMenu(Editor& editor) { return editor.Form1().findChild<QMenu*>("ContextMenu"); }

// childAt gives the deepest child under the point, or the window itself when none is there. The
// point is mapped into that child's coordinates and the global position comes from it, so the
// event carries what a real right click would. sendEvent delivers it at once, and a menu counts
// only if it is visible afterwards, so a built but unopened menu gives null.
QMenu* RightClickMenu(Editor& editor, QPoint at) {
  QWidget* target = editor.Form1().childAt(at);
  if (!target) target = &editor.Form1();
  const QPoint local = target->mapFrom(&editor.Form1(), at);
  QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
  QApplication::sendEvent(target, &event);
  QMenu* menu = ContextMenu(editor);
  return menu && menu->isVisible() ? menu : nullptr;
}

// Matching is by prefix: an entry whose text goes on after `text` still matches. The first match
// in menu order wins.
QAction* MenuEntry(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions())
    if (!action->isSeparator() && action->text().startsWith(text)) return action;
  return nullptr;
}

void ClickEntry(QMenu& menu, QAction& entry) {
  // The click lands on the centre of the entry's own rectangle, as a mouse would, and
  // processEvents then runs whatever the click posted.
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&entry).center());
  QCoreApplication::processEvents();
}

ChangesWindow* TheChangesWindow() {
  // Any top-level widget counts, hidden or shown; the first ChangesWindow found is returned.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<ChangesWindow*>(widget)) return window;
  return nullptr;
}

}  // namespace testsupport
