// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loadout/LoadFile.h"

namespace loadout {

/** `span`'s five blocks */
BlockSet BlocksOf(const SpanBytes& span);

/** `span` with the five blocks in place of its own; its gap bytes kept */
SpanBytes WithBlocks(const SpanBytes& span, const BlockSet& blocks);

}  // namespace loadout
