// SPDX-License-Identifier: GPL-3.0-or-later
// diff: per group, the weapons added, removed and with changed rack counts from A to B, in the
// words the window uses too.
#include <string>
#include <vector>

#include "cli/ChangeWords.h"
#include "cli/Commands.h"
#include "cli/Sources.h"
#include "loadout/Changes.h"

namespace cli {
namespace {

using loadout::GroupLoadout;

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
  std::vector<loadout::GroupChange> changes;
  for (int g = 0; g < loadout::GroupCount; ++g) {
    const GroupLoadout* before = Named(a, g);
    const GroupLoadout* after = Named(b, g);
    if (!before || !after) continue;
    for (const loadout::SlotChange& change : loadout::GroupChanges(before->Block, after->Block))
      changes.push_back({g, change});
  }
  return Emit(ChangeLines(changes), changes.empty() ? ExitOk : ExitFound);
}

}  // namespace cli
