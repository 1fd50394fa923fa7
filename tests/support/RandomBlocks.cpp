// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RandomBlocks.h"

#include <random>

namespace testsupport {

loadout::BlockSet RandomBlocks(std::uint32_t seed) {
  // The engine's raw output is the same everywhere, unlike the library's distributions.
  std::mt19937 random(seed);
  loadout::BlockSet blocks{};
  for (loadout::TPylonBlock& block : blocks) {
    for (std::int16_t& id : block.WeaponId) id = static_cast<std::int16_t>(random() & 0xFFFF);
    for (std::uint8_t& racks : block.Racks) racks = static_cast<std::uint8_t>(random() & 0xFF);
  }
  return blocks;
}

}  // namespace testsupport
