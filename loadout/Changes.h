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
};

/**
 * What changed from `before` to `after`, in slot order. A weapon held more than once is
 * matched holding by holding, in slot order. Empty only when the blocks are equal.
 */
std::vector<SlotChange> GroupChanges(const TPylonBlock& before, const TPylonBlock& after);

/** "added 05 MK-82, racks 1", "changed 0C AIM-9M, racks 3 -> 2", ... */
std::string ChangeText(const SlotChange& change);

/** how a line names its group: "group 0", or with its pylons "group 0 (pylons 1 and 9)" */
enum class GroupNaming { Number, WithPylons };

/** "pylons 1 and 9", or "pylon 5" for the group of one pylon; g is 0..4 */
std::string PylonsOf(int g);

/** group g's changes as lines: "group 0: added 05 MK-82, racks 1" */
std::vector<std::string> GroupChangeLines(int g, const TPylonBlock& before,
                                          const TPylonBlock& after,
                                          GroupNaming naming = GroupNaming::Number);

/** every group's change lines, ordered by group, then by slot; empty when nothing changed */
std::vector<std::string> ChangeLines(const BlockSet& before, const BlockSet& after,
                                     GroupNaming naming = GroupNaming::Number);

/** the groups whose blocks differ, in group order */
std::vector<int> ChangedGroups(const BlockSet& before, const BlockSet& after);

}  // namespace loadout
