// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace ui {

/**
 * The system's list of the languages the user reads, most wanted first. On Linux Qt's, made
 * from LANGUAGE and the locale's variables; on Windows Windows' own list of display languages,
 * which Qt's would lead with the locale of number and date formats where that differs.
 */
QStringList DisplayLanguages();

}  // namespace ui
