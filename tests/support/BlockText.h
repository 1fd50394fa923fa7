// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "loadout/LoadFile.h"
#include "tests/support/Blocks.h"

namespace testsupport {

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
