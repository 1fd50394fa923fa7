// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace loadout {

inline constexpr int SlotCount = 32;
inline constexpr std::size_t BlockSize = 96;

// One pylon group's record: slot k holds a weapon id (0 = empty) and its rack count.
struct TPylonBlock {
  std::array<std::int16_t, SlotCount> WeaponId{};
  std::array<std::uint8_t, SlotCount> Racks{};

  bool operator==(const TPylonBlock&) const = default;
};

using BlockBytes = std::array<std::uint8_t, BlockSize>;

/** the file's layout: 32 little-endian int16 ids, then 32 rack bytes */
BlockBytes EncodeBlock(const TPylonBlock& block);
TPylonBlock DecodeBlock(std::span<const std::uint8_t, BlockSize> bytes);

}  // namespace loadout
