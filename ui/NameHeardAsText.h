// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QString;

namespace ui {

/**
 * Qt before 6.5 tells a screen reader of a changed name with a reference to the object where
 * the name belongs, which Orca refuses to speak; this tells it once more, with the name, as
 * Qt 6.5 does, on Qt's own connection to the accessibility bus. Does nothing on Qt 6.5 or
 * later, or while no screen reader's bus is connected.
 */
void TellNameAsText(QAccessibleInterface* face, const QString& name);

}  // namespace ui
