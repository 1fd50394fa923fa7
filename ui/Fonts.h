// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace ui {

/** maps "MS Sans Serif", which Linux lacks, to an installed sans-serif font; call once at start */
void MapWindowsFonts();

/**
 * the installed family that stands for "MS Sans Serif": itself where it is an outline font, or
 * its first installed substitute that is one
 */
QString WindowsFontFamily();

/** "MS Sans Serif" at the given point size */
QFont WindowsFont(int points, bool bold = false);

/** "MS Sans Serif" whose character height (the em, without leading) is the given pixels */
QFont WindowsFontByCharHeight(int pixels, bool bold = false);

/** "MS Sans Serif" whose cell height (ascent plus descent) comes closest to the given pixels */
QFont WindowsFontByCellHeight(int pixels, bool bold = false);

}  // namespace ui
