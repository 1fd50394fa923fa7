// SPDX-License-Identifier: GPL-3.0-or-later
// apply: the groups a load-out names replace those of a load data file. It edits the file as
// the window does, on a document: read, replace each named group, save.
#include "cli/Commands.h"
#include "cli/Sources.h"
#include "cli/Usage.h"
#include "loadout/Document.h"

namespace cli {

int Apply(const Arguments& args) {
  const std::string& file = args.Files[0];
  // Operands the other way round would otherwise be told only that the load-out is too short.
  if (IsLoadoutFile(file)) {
    Report({file,
            "a load-out, not a load data file; the load data file comes first: " +
                std::string(ProgramName) + " apply FILE LOADOUT",
            std::nullopt});
    return ExitTrouble;
  }
  // Read as Save will open it, so a file that cannot be written is refused before anything.
  loadout::Document document;
  document.ChooseFile(file);
  if (const loadout::FileResult read = document.Read(); !read.Ok()) {
    Report({file, read.Reason, std::nullopt});
    return ExitTrouble;
  }
  std::vector<loadout::GroupLoadout> groups;
  if (const std::optional<Trouble> trouble = ReadLoadoutFile(args.Files[1], groups)) {
    Report(*trouble);
    return ExitTrouble;
  }
  for (const loadout::GroupLoadout& group : groups) document.ReplaceGroup(group.Group, group.Block);
  // A file that holds the load-out already is left alone, backup, times and all; but a failed
  // save may have left it there in the cache only, so the disk must confirm it. Otherwise the
  // save reads the blocks back first: anything that wrote them since our read stops it.
  const loadout::FileResult saved =
      document.HasUnsavedChanges() ? document.Save() : document.ConfirmSaved();
  if (!saved.Ok()) {
    Report(SaveTrouble(file, saved));
    return ExitTrouble;
  }
  return ExitOk;
}

}  // namespace cli
