// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' screen readers read a key binding as the text a menu shows beside its entry.
#include <QKeySequence>

#include "ui/KeyBindingHeard.h"

namespace ui {

QString KeyBindingHeard(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

}  // namespace ui
