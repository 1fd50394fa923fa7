// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loadout/Changes.h"
#include "words/Phrase.h"

// The words for groups and what changed in them, written once for quorix-loadout and the
// window. Scripts read the tool's lines: a wording changes only with the lines that test it.
namespace words {

/** "pylons 1 and 9", or "pylon 5" for the group of one pylon; g is 0..4 */
Phrase PylonsWords(int g);

/** "group 1 (pylons 2 and 8)"; g is 0..4 */
Phrase GroupWords(int g);

/** "group 0 (pylons 1 and 9): added 05 MK-82, racks 1" */
Phrase ChangeLineWords(const loadout::GroupChange& change);

}  // namespace words
