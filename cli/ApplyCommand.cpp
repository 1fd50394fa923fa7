// SPDX-License-Identifier: GPL-3.0-or-later
// apply: the groups a load-out names replace those of a load data file, through the safe save.
#include "cli/Commands.h"
#include "cli/Sources.h"
#include "loadout/SafeSave.h"

namespace cli {

int Apply(const Arguments& args) {
  const std::string& file = args.Files[0];
  // Read as Save will open it, so a file that cannot be written is refused before anything.
  loadout::BlockSet blocks{};
  if (const std::optional<Trouble> trouble = ReadLoadFile(file, true, blocks)) {
    Report(*trouble);
    return ExitTrouble;
  }
  std::vector<loadout::GroupLoadout> groups;
  if (const std::optional<Trouble> trouble = ReadLoadoutFile(args.Files[1], groups)) {
    Report(*trouble);
    return ExitTrouble;
  }
  const loadout::BlockSet changed = loadout::ApplyGroups(blocks, groups);
  // A file that holds the load-out already is left alone, backup, times and all.
  if (changed == blocks) return ExitOk;
  // The save reads the blocks back first: anything that wrote them since our read stops it.
  const loadout::FileResult saved = loadout::SaveLoadout(file, changed, blocks);
  if (!saved.Ok()) {
    Report({file, saved.Reason, std::nullopt});
    return ExitTrouble;
  }
  return ExitOk;
}

}  // namespace cli
