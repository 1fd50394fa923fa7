// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

#include "loadout/LoadFile.h"

namespace testsupport {

/** one slot of a block: its index, the weapon id and the rack byte */
struct SlotEntry {
  int Slot;
  int Id;
  int Racks;
};

/** a block holding exactly these slots; all others empty */
inline loadout::TPylonBlock Block(std::initializer_list<SlotEntry> entries) {
  loadout::TPylonBlock block;
  for (const SlotEntry& entry : entries) {
    block.WeaponId.at(static_cast<std::size_t>(entry.Slot)) = static_cast<std::int16_t>(entry.Id);
    block.Racks.at(static_cast<std::size_t>(entry.Slot)) = static_cast<std::uint8_t>(entry.Racks);
  }
  return block;
}

/** a block with these ids in slots 0, 1, 2, ..., each with the same rack byte */
inline loadout::TPylonBlock BlockOf(std::initializer_list<int> ids, int racks = 3) {
  loadout::TPylonBlock block;
  std::size_t slot = 0;
  for (int id : ids) {
    block.WeaponId.at(slot) = static_cast<std::int16_t>(id);
    block.Racks.at(slot) = static_cast<std::uint8_t>(racks);
    ++slot;
  }
  return block;
}

/** the block's used slots as "slot:id/racks", for readable test failures */
inline QString Describe(const loadout::TPylonBlock& block) {
  QStringList used;
  for (int slot = 0; slot < loadout::SlotCount; ++slot) {
    const std::size_t k = static_cast<std::size_t>(slot);
    if (block.WeaponId[k] != 0 || block.Racks[k] != 0)
      used << QString("%1:%2/%3").arg(slot).arg(block.WeaponId[k]).arg(block.Racks[k]);
  }
  return used.join(' ');
}

/** all five blocks described, group by group */
inline QStringList Describe(const loadout::BlockSet& blocks) {
  QStringList groups;
  for (const loadout::TPylonBlock& block : blocks) groups << Describe(block);
  return groups;
}

}  // namespace testsupport
