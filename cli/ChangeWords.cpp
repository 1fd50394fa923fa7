// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ChangeWords.h"

#include "loadout/GroupLoadout.h"
#include "loadout/PylonGroups.h"

namespace cli {
namespace {

using Kind = loadout::SlotChange::Kind;

std::string PylonsOf(int g) {
  const loadout::PylonGroup& group = loadout::PylonGroups.at(static_cast<std::size_t>(g));
  if (group.RightPylon == 0) return "pylon " + std::to_string(group.LeftPylon);
  return "pylons " + std::to_string(group.LeftPylon) + " and " + std::to_string(group.RightPylon);
}

std::string ChangeText(const loadout::SlotChange& change) {
  const std::string weapon = loadout::WeaponLabel(change.Id);
  const std::string before = std::to_string(change.RacksBefore);
  const std::string after = std::to_string(change.RacksAfter);
  switch (change.What) {
    case Kind::Removed: return "removed " + weapon + ", racks " + before;
    case Kind::Changed: return "changed " + weapon + ", racks " + before + " -> " + after;
    case Kind::Added: return "added " + weapon + ", racks " + after;
    case Kind::EmptySlotRacks:
      return "changed empty slot " + std::to_string(change.Slot) + ", racks " + before + " -> " +
             after;
    case Kind::SlotOrder: return "the same weapons in another slot order";
  }
  return {};
}

}  // namespace

std::string GroupName(int g) { return "group " + std::to_string(g) + " (" + PylonsOf(g) + ")"; }

std::string ChangeLine(const loadout::GroupChange& change) {
  return GroupName(change.Group) + ": " + ChangeText(change.Change);
}

std::string ChangeLines(const std::vector<loadout::GroupChange>& changes) {
  std::string lines;
  for (const loadout::GroupChange& change : changes) lines += ChangeLine(change) + "\n";
  return lines;
}

}  // namespace cli
