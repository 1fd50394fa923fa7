// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/GroupLoadout.h"

#include "loadout/Catalogue.h"

namespace loadout {

std::vector<GroupLoadout> GroupsOf(const BlockSet& blocks) {
  std::vector<GroupLoadout> groups;
  groups.reserve(GroupCount);
  // Each group's Line stays 0, since only Group and Block are given here.
  for (int g = 0; g < GroupCount; ++g) groups.push_back({g, blocks[static_cast<std::size_t>(g)]});
  return groups;
}

BlockSet ApplyGroups(BlockSet blocks, const std::vector<GroupLoadout>& groups) {
  for (const GroupLoadout& group : groups) {
    // A group number outside 0 to GroupCount-1 is skipped, and a group named twice ends with its
    // later block.
    if (group.Group >= 0 && group.Group < GroupCount)
      blocks[static_cast<std::size_t>(group.Group)] = group.Block;
  }
  return blocks;
}

bool SlotEmpty(const TPylonBlock& block, int slot) {
  const auto k = static_cast<std::size_t>(slot);
  // The slot is not range-checked, so callers keep it below SlotCount.
  return block.WeaponId[k] == 0 && block.Racks[k] == 0;
}

std::string WeaponLabel(int id) {
  if (!IsCatalogueId(id)) return "id " + std::to_string(id);
  // WeaponName takes the id less one, while WeaponCode takes the id itself.
  return WeaponCode(id) + " " + std::string(WeaponName(id - 1));
}

}  // namespace loadout
