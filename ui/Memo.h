// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace ui {

/** a text box in the parent window, built without loading a font the window does not use */
QPlainTextEdit* NewMemo(QWidget& parent);

}  // namespace ui
