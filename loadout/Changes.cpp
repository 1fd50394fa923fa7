// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/Changes.h"

#include <algorithm>
#include <map>

namespace loadout {
namespace {

struct Holding {
  int Slot;
  int Racks;
};

// Each weapon's holdings in slot order: a weapon held twice is two entries.
using Holdings = std::map<int, std::vector<Holding>>;

Holdings HoldingsOf(const TPylonBlock& block) {
  Holdings holdings;
  for (int k = 0; k < SlotCount; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    if (block.WeaponId[slot] != 0) holdings[block.WeaponId[slot]].push_back({k, block.Racks[slot]});
  }
  return holdings;
}

// The n-th holding of a weapon before is compared with its n-th holding after.
void AddHoldingChanges(const TPylonBlock& before, const TPylonBlock& after,
                       std::vector<SlotChange>& changes) {
  Holdings was = HoldingsOf(before);
  Holdings is = HoldingsOf(after);
  Holdings all = was;
  all.insert(is.begin(), is.end());
  using Kind = SlotChange::Kind;
  for (const auto& [id, unused] : all) {
    const std::vector<Holding>& old = was[id];
    const std::vector<Holding>& now = is[id];
    for (std::size_t n = 0; n < std::max(old.size(), now.size()); ++n) {
      if (n >= old.size())
        changes.push_back({Kind::Added, now[n].Slot, id, 0, now[n].Racks});
      else if (n >= now.size())
        changes.push_back({Kind::Removed, old[n].Slot, id, old[n].Racks, 0});
      else if (old[n].Racks != now[n].Racks)
        changes.push_back({Kind::Changed, now[n].Slot, id, old[n].Racks, now[n].Racks});
    }
  }
}

// What the holdings cannot show: the rack count of a slot empty on both sides.
void AddEmptySlotChanges(const TPylonBlock& before, const TPylonBlock& after,
                         std::vector<SlotChange>& changes) {
  for (int k = 0; k < SlotCount; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    if (before.WeaponId[slot] != 0 || after.WeaponId[slot] != 0) continue;
    if (before.Racks[slot] == after.Racks[slot]) continue;
    changes.push_back(
        {SlotChange::Kind::EmptySlotRacks, k, 0, before.Racks[slot], after.Racks[slot]});
  }
}

// In one slot a weapon removed reads before the one that took its place.
bool ShownBefore(const SlotChange& a, const SlotChange& b) {
  return a.Slot != b.Slot ? a.Slot < b.Slot : a.What < b.What;
}

}  // namespace

std::vector<SlotChange> GroupChanges(const TPylonBlock& before, const TPylonBlock& after) {
  std::vector<SlotChange> changes;
  if (before == after) return changes;
  AddHoldingChanges(before, after, changes);
  AddEmptySlotChanges(before, after, changes);
  // The blocks differ, yet every weapon keeps its racks and every empty slot its count: the
  // weapons stand in other slots.
  if (changes.empty()) changes.push_back({SlotChange::Kind::SlotOrder, -1, 0, 0, 0});
  std::stable_sort(changes.begin(), changes.end(), ShownBefore);
  return changes;
}

std::vector<GroupChange> AllChanges(const BlockSet& before, const BlockSet& after) {
  std::vector<GroupChange> changes;
  for (int g = 0; g < GroupCount; ++g) {
    const auto index = static_cast<std::size_t>(g);
    for (const SlotChange& change : GroupChanges(before[index], after[index]))
      changes.push_back({g, change});
  }
  return changes;
}

std::vector<int> ChangedGroups(const BlockSet& before, const BlockSet& after) {
  std::vector<int> groups;
  for (int g = 0; g < GroupCount; ++g) {
    const auto index = static_cast<std::size_t>(g);
    if (before[index] != after[index]) groups.push_back(g);
  }
  return groups;
}

}  // namespace loadout
