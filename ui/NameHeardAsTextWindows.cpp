// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' screen readers hear a changed name through UI Automation, which Qt feeds itself:
// there is no AT-SPI bus and nothing to send twice.
#include "ui/NameHeardAsText.h"

namespace ui {

void TellNameAsText(QAccessibleInterface* /*face*/, const QString& /*name*/) {}

}  // namespace ui
