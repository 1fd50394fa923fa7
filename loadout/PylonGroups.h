// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace loadout {

// A pylon group is one pylon or a symmetric pair; its index is its block's index.
inline constexpr int GroupCount = 5;

struct PylonGroup {
  int LeftPylon;   // 1..5: the pylon whose boxes feed the rack counter
  int RightPylon;  // 6..9, the mirrored partner; 0 for pylon 5, which has none
  int Positions;   // rack boxes per pylon: 1 or 3
};

inline constexpr std::array<PylonGroup, GroupCount> PylonGroups{{
    {1, 9, 1},
    {2, 8, 3},
    {3, 7, 3},
    {4, 6, 3},
    {5, 0, 1},
}};

/** how many pylons group g (0..4) has: 2, or 1 for pylon 5 alone */
constexpr int PylonCount(int g) {
  return PylonGroups[static_cast<std::size_t>(g)].RightPylon == 0 ? 1 : 2;
}

/** the mirrored pylon across the aircraft, or 0 for pylon 5 */
constexpr int PartnerPylon(int pylon) { return pylon == 5 ? 0 : 10 - pylon; }

}  // namespace loadout
