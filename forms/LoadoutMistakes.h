// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "loadout/LoadoutMistake.h"

/**
 * The window's words for what is wrong with a pasted or imported load-out, in the user's
 * language; the words of the load-out itself come escaped, as the command line shows them.
 */
QString MistakeText(const loadout::LoadoutMistake& mistake);
