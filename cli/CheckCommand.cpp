// SPDX-License-Identifier: GPL-3.0-or-later
// check: the slots of a load data file that the catalogue and the editor's rules cannot
// explain, one finding a line.
#include <string>

#include "cli/Commands.h"
#include "cli/Sources.h"
#include "loadout/Catalogue.h"

namespace cli {
namespace {

constexpr int MostRacks = 3;

void AddFinding(std::string& findings, int g, int slot, const std::string& finding) {
  findings +=
      "group " + std::to_string(g) + " slot " + std::to_string(slot) + ": " + finding + "\n";
}

// Findings of one slot, in a fixed order, so the same file always gives the same lines.
void CheckSlot(std::string& findings, int g, const loadout::TPylonBlock& block, int slot) {
  const auto k = static_cast<std::size_t>(slot);
  const int id = block.WeaponId[k];
  const int racks = block.Racks[k];
  if (id < 0 || id > loadout::WeaponCount)
    AddFinding(
        findings, g, slot,
        "id " + std::to_string(id) + " is outside 0.." + std::to_string(loadout::WeaponCount));
  if (id == 0 && racks != 0)
    AddFinding(findings, g, slot, "id 0 (empty) with a rack count of " + std::to_string(racks));
  if (racks > MostRacks)
    AddFinding(findings, g, slot,
               "rack count " + std::to_string(racks) + " is above " + std::to_string(MostRacks));
  for (int earlier = 0; id != 0 && earlier < slot; ++earlier) {
    if (block.WeaponId[static_cast<std::size_t>(earlier)] != id) continue;
    AddFinding(
        findings, g, slot,
        loadout::WeaponLabel(id) + " is held twice, also in slot " + std::to_string(earlier));
    break;
  }
}

}  // namespace

int Check(const Arguments& args) {
  loadout::BlockSet blocks{};
  if (const std::optional<Trouble> trouble = ReadLoadFile(args.Files[0], false, blocks)) {
    Report(*trouble);
    return ExitTrouble;
  }
  std::string findings;
  for (int g = 0; g < loadout::GroupCount; ++g) {
    for (int slot = 0; slot < loadout::SlotCount; ++slot)
      CheckSlot(findings, g, blocks[static_cast<std::size_t>(g)], slot);
  }
  return Emit(findings, findings.empty() ? ExitOk : ExitFound);
}

}  // namespace cli
