// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/Loadout.h"

#include <cstdint>
#include <limits>

namespace loadout {
namespace {

constexpr bool IsGroup(int g) { return g >= 0 && g < GroupCount; }

// Slots hold signed 16-bit ids; a wider id can never be stored, so it matches nothing.
constexpr bool FitsSlot(int id) {
  return id >= std::numeric_limits<std::int16_t>::min() &&
         id <= std::numeric_limits<std::int16_t>::max();
}

constexpr bool IsRackCount(std::uint8_t racks) { return racks >= 1 && racks <= 3; }

constexpr std::size_t Index(int value) { return static_cast<std::size_t>(value); }

constexpr std::uint8_t NewWeaponRacks = 3;

}  // namespace

std::optional<int> TLoadout::FindSlot(int g, int id) const {
  if (!IsGroup(g) || !FitsSlot(id)) return std::nullopt;
  const TPylonBlock& block = Blocks[Index(g)];
  for (int k = 0; k < SlotCount; ++k) {
    if (block.WeaponId[Index(k)] == id) return k;
  }
  return std::nullopt;
}

std::optional<int> TLoadout::FindFreeSlot(int g) const { return FindSlot(g, 0); }

std::bitset<WeaponCount> TLoadout::GroupMarks(int g) const {
  std::bitset<WeaponCount> marks;
  if (!IsGroup(g)) return marks;
  for (const std::int16_t id : Blocks[Index(g)].WeaponId) {
    if (IsCatalogueId(id)) marks.set(Index(id - 1));
  }
  return marks;
}

AddOutcome TLoadout::AddWeapon(int g, int id) {
  if (FindSlot(g, id)) return AddOutcome::AlreadyPresent;
  const std::optional<int> k = FitsSlot(id) ? FindFreeSlot(g) : std::nullopt;
  if (!k) return AddOutcome::GroupFull;
  TPylonBlock& block = Blocks[Index(g)];
  block.WeaponId[Index(*k)] = static_cast<std::int16_t>(id);
  block.Racks[Index(*k)] = NewWeaponRacks;
  return AddOutcome::Added;
}

// Every slot goes: a group left holding the weapon in a later slot would still carry it,
// while the list's mark says it does not.
bool TLoadout::RemoveWeapon(int g, int id) {
  if (!IsGroup(g) || !FitsSlot(id)) return false;
  TPylonBlock& block = Blocks[Index(g)];
  bool removed = false;
  for (std::size_t k = 0; k < SlotCount; ++k) {
    if (block.WeaponId[k] != id) continue;
    block.WeaponId[k] = 0;
    block.Racks[k] = 0;
    removed = true;
  }
  return removed;
}

bool TLoadout::SetRacks(int g, int id, int n) {
  const std::optional<int> k = FindSlot(g, id);
  if (!k) return false;
  // Stored in 8 bits like the file's byte; the conversion is modular.
  Blocks[Index(g)].Racks[Index(*k)] = static_cast<std::uint8_t>(n);
  return true;
}

std::array<int, GroupCount> TLoadout::RackDisplay(int id) const {
  std::array<int, GroupCount> shown{};
  if (!FitsSlot(id)) return shown;
  for (std::size_t g = 0; g < shown.size(); ++g) {
    const TPylonBlock& block = Blocks[g];
    const bool singleBox = PylonGroups[g].Positions == 1;
    for (std::size_t k = 0; k < SlotCount; ++k) {
      if (block.WeaponId[k] != id) continue;
      // One box shows any slot holding the weapon; three boxes show the last valid count.
      if (singleBox)
        shown[g] = 1;
      else if (IsRackCount(block.Racks[k]))
        shown[g] = block.Racks[k];
    }
  }
  return shown;
}

}  // namespace loadout
