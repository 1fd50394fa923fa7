// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "loadout/LoadoutMistake.h"

// The command line's English for what is wrong with a load-out. Scripts read these lines: a
// wording changes only with the test of the program's output that shows it.
namespace cli {

/** "expected a slot number from 0 to 31, found "40"", as it follows "PATH:LINE:COLUMN: " */
std::string MistakeText(const loadout::LoadoutMistake& mistake);

}  // namespace cli
