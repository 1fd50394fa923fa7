// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "FileLayer.h"
#include "FileResult.h"
#include "PylonBlock.h"
#include "PylonGroups.h"

namespace loadout {

using BlockSet = std::array<TPylonBlock, GroupCount>;

/** where each group's 96-byte block lies, in bytes from the start of the file */
inline constexpr std::array<std::int64_t, GroupCount> BlockOffset{354, 466, 578, 690, 802};

/** a file shorter than this cannot hold all five blocks */
inline constexpr std::int64_t MinFileSize = BlockOffset.back() + std::int64_t{BlockSize};

/** the bytes from the first block's start to the last block's end: the blocks and their gaps */
inline constexpr std::size_t SpanSize = static_cast<std::size_t>(MinFileSize - BlockOffset[0]);
using SpanBytes = std::array<std::uint8_t, SpanSize>;

/**
 * Reads the five blocks. All or nothing: on any failure `blocks` is left as it was. A file
 * whose first KiB is text is refused (NotLoadData). `identity`, when given, gets the file's.
 */
FileResult ReadLoadout(const std::string& path, BlockSet& blocks, FileIdentity* identity = nullptr);

/** ReadLoadout for a file that is only looked at, so it need not be writable */
FileResult ViewLoadout(const std::string& path, BlockSet& blocks, FileIdentity* identity = nullptr);

}  // namespace loadout
