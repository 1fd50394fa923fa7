// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/PylonBlock.h"

namespace loadout {
namespace {

// The rack counts follow the 32 two-byte ids, so they start at byte 64 and end at byte 96, which
// is BlockSize.
constexpr std::size_t RacksStart = std::size_t{2} * SlotCount;

}  // namespace

BlockBytes EncodeBlock(const TPylonBlock& block) {
  BlockBytes bytes{};
  for (std::size_t k = 0; k < SlotCount; ++k) {
    const auto id = static_cast<std::uint16_t>(block.WeaponId[k]);
    // Low byte first: id 260 (0x0104) is written as 04 then 01, and a negative id goes through its
    // 16-bit two's-complement form.
    bytes[2 * k] = static_cast<std::uint8_t>(id & 0xFF);
    bytes[2 * k + 1] = static_cast<std::uint8_t>(id >> 8);
    bytes[RacksStart + k] = block.Racks[k];
  }
  return bytes;
}

TPylonBlock DecodeBlock(std::span<const std::uint8_t, BlockSize> bytes) {
  TPylonBlock block;
  for (std::size_t k = 0; k < SlotCount; ++k) {
    // Puts back together the little-endian pair that EncodeBlock wrote.
    const auto id = static_cast<std::uint16_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8));
    // The conversion to a signed type is modular since C++20: 0xFFFE becomes -2.
    block.WeaponId[k] = static_cast<std::int16_t>(id);
    block.Racks[k] = bytes[RacksStart + k];
  }
  return block;
}

}  // namespace loadout
