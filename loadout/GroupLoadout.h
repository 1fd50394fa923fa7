// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "LoadFile.h"
#include "LoadoutMistake.h"

namespace loadout {

/** One pylon group as a load-out names it: the whole block that replaces the group's. */
struct GroupLoadout {
  int Group = 0;
  TPylonBlock Block;  // the listed slots as given; every other slot empty
  int Line = 0;       // the line that names it in a load-out, for messages; 0 for none
};

/** Where a load-out went wrong: line and column from 1, and what is wrong there. */
struct LoadoutError {
  int Line = 1;
  int Column = 1;
  LoadoutMistake Mistake;
};

/** Where a load-out lists one slot: for messages about what it holds. */
struct SlotSource {
  int Group = 0;
  int Slot = 0;
  int Line = 0;
};

/** What a reader made of a load-out: its groups in the order named, or the first error. */
struct [[nodiscard]] LoadoutParse {
  std::vector<GroupLoadout> Groups;
  std::optional<LoadoutError> Error;
  std::vector<SlotSource> Slots;  // each slot listed, in the order listed

  bool Ok() const { return !Error; }
};

/** all five groups of these blocks, in group order */
std::vector<GroupLoadout> GroupsOf(const BlockSet& blocks);

/** each named group replaces its block whole; groups not named stay as they are */
BlockSet ApplyGroups(BlockSet blocks, const std::vector<GroupLoadout>& groups);

/** a slot is empty when both its id and its rack count are 0 */
bool SlotEmpty(const TPylonBlock& block, int slot);

/** what names a slot's weapon: "04 AGM-65B" for a catalogue id, "id -2" for any other */
std::string WeaponLabel(int id);

}  // namespace loadout
