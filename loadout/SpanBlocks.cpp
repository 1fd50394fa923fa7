// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/SpanBlocks.h"

#include <algorithm>

namespace loadout {

BlockSet BlocksOf(const SpanBytes& span) {
  BlockSet blocks{};
  for (std::size_t g = 0; g < blocks.size(); ++g) {
    // The span starts at the first block's file offset, so block g lies BlockOffset[g] -
    // BlockOffset[0] bytes in, and block 0 lies at 0.
    const auto at = static_cast<std::size_t>(BlockOffset[g] - BlockOffset[0]);
    blocks[g] = DecodeBlock(std::span<const std::uint8_t, BlockSize>(span.data() + at, BlockSize));
  }
  return blocks;
}

SpanBytes WithBlocks(const SpanBytes& span, const BlockSet& blocks) {
  // Copying the span first keeps every gap byte between blocks; only each block's 96 bytes are
  // overwritten.
  SpanBytes next = span;
  for (std::size_t g = 0; g < blocks.size(); ++g) {
    const BlockBytes bytes = EncodeBlock(blocks[g]);
    std::copy(bytes.begin(), bytes.end(),
              next.begin() + static_cast<std::ptrdiff_t>(BlockOffset[g] - BlockOffset[0]));
  }
  return next;
}

}  // namespace loadout
