// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DisplayLanguages.h"

#include <QLocale>

namespace ui {

QStringList DisplayLanguages() { return QLocale::system().uiLanguages(); }

}  // namespace ui
