// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "loadout/Changes.h"

// The command line's English for groups and changes. Scripts read these lines: a wording
// changes only with the lines that test it.
namespace cli {

/** "group 1 (pylons 2 and 8)", or "group 4 (pylon 5)" for the group of one pylon; g is 0..4 */
std::string GroupName(int g);

/** "group 0 (pylons 1 and 9): added 05 MK-82, racks 1", without the line's end */
std::string ChangeLine(const loadout::GroupChange& change);

/** each change's line, each ended; empty for none */
std::string ChangeLines(const std::vector<loadout::GroupChange>& changes);

}  // namespace cli
