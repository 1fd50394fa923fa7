// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "loadout/LoadFile.h"

namespace testsupport {

/** one slot of a block: its index, the weapon id and the rack byte */
struct SlotEntry {
  int Slot;
  int Id;
  int Racks;
};

/** puts the entry's id and rack byte into its slot */
inline void Put(loadout::TPylonBlock& block, const SlotEntry& entry) {
  block.WeaponId.at(static_cast<std::size_t>(entry.Slot)) = static_cast<std::int16_t>(entry.Id);
  block.Racks.at(static_cast<std::size_t>(entry.Slot)) = static_cast<std::uint8_t>(entry.Racks);
}

/** a block holding exactly these slots; all others empty */
inline loadout::TPylonBlock Block(std::initializer_list<SlotEntry> entries) {
  loadout::TPylonBlock block;
  for (const SlotEntry& entry : entries) Put(block, entry);
  return block;
}

/** a block with these ids and rack bytes in slots 0, 1, 2, ...; racks missing at the end are 0 */
inline loadout::TPylonBlock BlockOf(const std::vector<std::int16_t>& ids,
                                    const std::vector<std::uint8_t>& racks = {}) {
  loadout::TPylonBlock block;
  for (std::size_t k = 0; k < ids.size(); ++k) block.WeaponId.at(k) = ids[k];
  for (std::size_t k = 0; k < racks.size(); ++k) block.Racks.at(k) = racks[k];
  return block;
}

}  // namespace testsupport
