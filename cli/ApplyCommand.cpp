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
  // A file that holds the load-out already is left alone, backup, times and all; but a failed
  // save may have left it there in the cache only, so the disk must confirm it.
  // Otherwise the save reads the blocks back first: anything that wrote them since stops it.
  const loadout::FileResult saved = changed == blocks ? loadout::ConfirmLoadout(file, blocks)
                                                      : loadout::SaveLoadout(file, changed, blocks);
  if (!saved.Ok()) {
    Report(SaveTrouble(file, saved));
    return ExitTrouble;
  }
  return ExitOk;
}

}  // namespace cli
