// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "Catalogue.h"
#include "LoadFile.h"

namespace loadout {

enum class AddOutcome { Added, AlreadyPresent, GroupFull };

/**
 * The five blocks with their editing rules; groups are 0..4, slots are searched from 0 upwards.
 * Callers pass groups 0..4; any other group has no slots: nothing is found, marked or changed.
 * Ids compare as signed 16-bit; an id outside that range matches nothing and cannot be added.
 * What is being edited, with its file and history, is a Document.
 */
struct TLoadout {
  BlockSet Blocks{};

  /** the lowest slot of group g holding id, if any */
  std::optional<int> FindSlot(int g, int id) const;
  std::optional<int> FindFreeSlot(int g) const;

  /** catalogue indexes the weapon list checks for group g; never outside 0..202 */
  std::bitset<WeaponCount> GroupMarks(int g) const;

  /** stores id in the lowest free slot with rack count 3, unless present or full (or unstorable:
   * GroupFull) */
  AddOutcome AddWeapon(int g, int id);
  /** clears every slot holding id; false when there was none */
  bool RemoveWeapon(int g, int id);
  /** sets the rack count of the first slot holding id; false when there was none */
  bool SetRacks(int g, int id, int n);

  /**
   * What the rack boxes show for id, per group: for groups 0 and 4, 1 ("on") when any
   * slot holds id, else 0; for groups 1 to 3, 0..3 positions from the highest matching
   * slot whose rack count is 1..3.
   */
  std::array<int, GroupCount> RackDisplay(int id) const;
};

}  // namespace loadout
