// SPDX-License-Identifier: GPL-3.0-or-later
// diff: per group, the weapons added, removed and with changed rack counts from A to B.
#include <map>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Sources.h"

namespace cli {
namespace {

using loadout::GroupLoadout;

// Each weapon's rack counts in slot order: a weapon held twice is two entries.
using Holdings = std::map<int, std::vector<int>>;

Holdings HoldingsOf(const loadout::TPylonBlock& block) {
  Holdings holdings;
  for (std::size_t k = 0; k < loadout::SlotCount; ++k) {
    if (block.WeaponId[k] != 0) holdings[block.WeaponId[k]].push_back(block.Racks[k]);
  }
  return holdings;
}

std::string Line(int g, const std::string& what) {
  return "group " + std::to_string(g) + ": " + what + "\n";
}

// Weapons in id order; the n-th holding in A is compared with the n-th in B.
std::string DiffGroup(int g, const loadout::TPylonBlock& a, const loadout::TPylonBlock& b) {
  Holdings before = HoldingsOf(a);
  Holdings after = HoldingsOf(b);
  Holdings all = before;
  all.insert(after.begin(), after.end());
  std::string lines;
  for (const auto& [id, unused] : all) {
    const std::vector<int>& was = before[id];
    const std::vector<int>& is = after[id];
    const std::string weapon = loadout::WeaponLabel(id);
    for (std::size_t n = 0; n < std::max(was.size(), is.size()); ++n) {
      const std::string racks = n < was.size() ? std::to_string(was[n]) : "";
      if (n >= was.size())
        lines += Line(g, "added " + weapon + ", racks " + std::to_string(is[n]));
      else if (n >= is.size())
        lines += Line(g, "removed " + weapon + ", racks " + racks);
      else if (was[n] != is[n])
        lines += Line(g, "changed " + weapon + ", racks " + racks + " -> " + std::to_string(is[n]));
    }
  }
  return lines;
}

// What the weapons' holdings cannot show: a slot empty in both with another rack count, or the
// same weapons in another order. Every difference in the blocks' bytes is reported.
std::string DiffBeyondHoldings(int g, const loadout::TPylonBlock& a, const loadout::TPylonBlock& b,
                               bool holdingsDiffer) {
  std::string lines;
  for (std::size_t k = 0; k < loadout::SlotCount; ++k) {
    if (a.WeaponId[k] != 0 || b.WeaponId[k] != 0 || a.Racks[k] == b.Racks[k]) continue;
    lines += Line(g, "changed empty slot " + std::to_string(k) + ", racks " +
                         std::to_string(a.Racks[k]) + " -> " + std::to_string(b.Racks[k]));
  }
  if (lines.empty() && !holdingsDiffer && a != b)
    lines += Line(g, "the same weapons in another slot order");
  return lines;
}

const GroupLoadout* Named(const std::vector<GroupLoadout>& groups, int g) {
  for (const GroupLoadout& group : groups) {
    if (group.Group == g) return &group;
  }
  return nullptr;
}

}  // namespace

int Diff(const Arguments& args) {
  // What the first read took from standard input is not there for the second.
  if (args.Files[0] == "-" && args.Files[1] == "-") {
    Report({{}, "standard input can be named only once", std::nullopt});
    return ExitTrouble;
  }
  std::vector<GroupLoadout> a;
  std::vector<GroupLoadout> b;
  for (auto [path, groups] : {std::pair{&args.Files[0], &a}, std::pair{&args.Files[1], &b}}) {
    if (const std::optional<Trouble> trouble = ReadGroupsFrom(*path, *groups)) {
      Report(*trouble);
      return ExitTrouble;
    }
  }
  std::string lines;
  for (int g = 0; g < loadout::GroupCount; ++g) {
    const GroupLoadout* before = Named(a, g);
    const GroupLoadout* after = Named(b, g);
    if (!before || !after) continue;
    const std::string held = DiffGroup(g, before->Block, after->Block);
    lines += held + DiffBeyondHoldings(g, before->Block, after->Block, !held.empty());
  }
  return Emit(lines, lines.empty() ? ExitOk : ExitFound);
}

}  // namespace cli
