// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "loadout/LoadFile.h"

namespace loadout {

/** One difference between two blocks of a group, as a diff names it. */
struct SlotChange {
  enum class Kind {
    Removed,         // a weapon held before and no longer
    Changed,         // a weapon held on both sides with another rack count
    Added,           // a weapon held now and not before
    EmptySlotRacks,  // the rack count of a slot empty on both sides
    SlotOrder,       // the same weapons, each with its racks, in other slots
  };
  Kind What;
  int Slot;  // where it shows: in the old block for Removed, else in the new; -1 for SlotOrder
  int Id;    // 0 for EmptySlotRacks and SlotOrder
  int RacksBefore;
  int RacksAfter;

  bool operator==(const SlotChange&) const = default;
};

/**
 * What changed from `before` to `after`, in slot order. A weapon held more than once is
 * matched holding by holding, in slot order. Empty only when the blocks are equal.
 */
std::vector<SlotChange> GroupChanges(const TPylonBlock& before, const TPylonBlock& after);

/** One change of one group (0..4). */
struct GroupChange {
  int Group;
  SlotChange Change;

  bool operator==(const GroupChange&) const = default;
};

/** every group's changes, ordered by group, then by slot; empty when nothing changed */
std::vector<GroupChange> AllChanges(const BlockSet& before, const BlockSet& after);

/** the groups whose blocks differ, in group order */
std::vector<int> ChangedGroups(const BlockSet& before, const BlockSet& after);

}  // namespace loadout
