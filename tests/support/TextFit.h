// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

/**
 * Every text of `window` and its controls, as laid out now, that does not fit its place: a
 * caption wider or taller than its button's or check box's room, a label's text larger than
 * the label, a row of a text box wider than its view. One line each: the control, its text,
 * the room it needs and the room it has. Empty when everything fits.
 */
QStringList TextsThatDoNotFit(const QWidget& window);

}  // namespace testsupport
