// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Findings.h"

#include "cli/ChangeWords.h"
#include "loadout/Catalogue.h"
#include "loadout/GroupLoadout.h"

namespace cli {
namespace {

// Rack counts up to 3 pass; 4 or more is flagged.
constexpr int MostRacks = 3;

void AddFinding(std::string& findings, int g, int slot, const std::string& finding) {
  findings += GroupName(g) + " slot " + std::to_string(slot) + ": " + finding + "\n";
}

void CheckSlot(std::string& findings, int g, const loadout::TPylonBlock& block, int slot) {
  const auto k = static_cast<std::size_t>(slot);
  const int id = block.WeaponId[k];
  const int racks = block.Racks[k];
  // 0 to WeaponCount, both ends included, are allowed ids, with 0 as the empty slot.
  if (id < 0 || id > loadout::WeaponCount)
    AddFinding(
        findings, g, slot,
        "id " + std::to_string(id) + " is outside 0.." + std::to_string(loadout::WeaponCount));
  if (id == 0 && racks != 0)
    AddFinding(findings, g, slot, "id 0 (empty) with a rack count of " + std::to_string(racks));
  // With racks 5 this gives "rack count 5 is above 3"; one slot can collect several findings.
  if (racks > MostRacks)
    AddFinding(findings, g, slot,
               "rack count " + std::to_string(racks) + " is above " + std::to_string(MostRacks));
  // Empty slots are never compared, and the loop stops at the first earlier match: a weapon in
  // slots 1, 4 and 7 flags slot 4 and slot 7, both "also in slot 1".
  for (int earlier = 0; id != 0 && earlier < slot; ++earlier) {
    if (block.WeaponId[static_cast<std::size_t>(earlier)] != id) continue;
    AddFinding(
        findings, g, slot,
        loadout::WeaponLabel(id) + " is held twice, also in slot " + std::to_string(earlier));
    break;
  }
}

}  // namespace

std::string FindingsOf(int g, const loadout::TPylonBlock& block) {
  std::string findings;
  // Slots go in ascending order and each slot's checks in a fixed order, which keeps the output
  // the same for the same block.
  for (int slot = 0; slot < loadout::SlotCount; ++slot) CheckSlot(findings, g, block, slot);
  return findings;
}

}  // namespace cli
