// SPDX-License-Identifier: GPL-3.0-or-later
// dump: the five groups of a load data file, in the text or the JSON form.
#include "cli/Commands.h"
#include "cli/Sources.h"
#include "loadout/FileLayer.h"
#include "loadout/LoadoutJson.h"
#include "loadout/LoadoutText.h"

namespace cli {

int Dump(const Arguments& args) {
  loadout::BlockSet blocks{};
  if (const std::optional<Trouble> trouble = ReadLoadFile(args.Files[0], false, blocks)) {
    Report(*trouble);
    return ExitTrouble;
  }
  const std::vector<loadout::GroupLoadout> groups = loadout::GroupsOf(blocks);
  // In the system's line ends, as the text files its editors make; apply reads either.
  return Emit(loadout::WithSystemLineEnds(args.Json ? loadout::LoadoutJson(groups)
                                                    : loadout::LoadoutText(groups)),
              ExitOk);
}

}  // namespace cli
