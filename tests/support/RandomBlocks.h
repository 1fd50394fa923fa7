// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "loadout/LoadFile.h"

namespace testsupport {

/** five blocks of arbitrary ids (the whole 16-bit range) and rack bytes, the same for a seed */
loadout::BlockSet RandomBlocks(std::uint32_t seed);

}  // namespace testsupport
