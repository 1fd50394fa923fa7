// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "loadout/LoadFile.h"

namespace cli {

/**
 * The slots of group g (0..4) that the catalogue and the editor's rules cannot explain, one
 * finding a line ("group 1 (pylons 2 and 8) slot 3: rack count 5 is above 3"), in a fixed order, so
 * the same blocks always give the same lines.
 */
std::string FindingsOf(int g, const loadout::TPylonBlock& block);

}  // namespace cli
