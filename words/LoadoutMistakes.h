// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loadout/LoadoutMistake.h"
#include "words/Phrase.h"

namespace words {

/**
 * the words for what is wrong in a load-out, "expected a slot number from 0 to 31, found
 * "40"", written once for quorix-loadout and the window
 */
Phrase MistakeWords(const loadout::LoadoutMistake& mistake);

}  // namespace words
