// SPDX-License-Identifier: GPL-3.0-or-later
// check: the slots of a load data file that the catalogue and the editor's rules cannot
// explain, one finding a line.
#include <string>

#include "cli/Commands.h"
#include "cli/Findings.h"
#include "cli/Sources.h"

namespace cli {

int Check(const Arguments& args) {
  loadout::BlockSet blocks{};
  if (const std::optional<Trouble> trouble = ReadLoadFile(args.Files[0], false, blocks)) {
    Report(*trouble);
    return ExitTrouble;
  }
  std::string findings;
  for (int g = 0; g < loadout::GroupCount; ++g)
    findings += FindingsOf(g, blocks[static_cast<std::size_t>(g)]);
  return Emit(findings, findings.empty() ? ExitOk : ExitFound);
}

}  // namespace cli
