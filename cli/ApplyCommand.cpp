// SPDX-License-Identifier: GPL-3.0-or-later
// apply: the groups a load-out names replace those of a load data file. It edits the file as
// the window does, on a document: read, replace each named group, save. A dry run stops before
// the save and tells what it would change, as diff would.
#include <algorithm>

#include "cli/ChangeWords.h"
#include "cli/Commands.h"
#include "cli/FailureWords.h"
#include "cli/Findings.h"
#include "cli/Sources.h"
#include "cli/Usage.h"
#include "loadout/Document.h"

namespace cli {
namespace {

// What check would flag in the groups written: kept as given, but the user hears of it.
void WarnAbout(const std::string& file, const std::vector<loadout::GroupLoadout>& groups,
               const loadout::BlockSet& written) {
  for (int g = 0; g < loadout::GroupCount; ++g) {
    const bool named =
        std::any_of(groups.begin(), groups.end(),
                    [g](const loadout::GroupLoadout& group) { return group.Group == g; });
    if (!named) continue;
    const std::string findings = FindingsOf(g, written[static_cast<std::size_t>(g)]);
    for (std::size_t from = 0; from < findings.size();) {
      const std::size_t end = findings.find('\n', from);
      Report({file, "warning: " + findings.substr(from, end - from), std::nullopt});
      from = end + 1;
    }
  }
}

}  // namespace

int Apply(const Arguments& args) {
  const std::string& file = args.Files[0];
  // Operands the other way round would otherwise be told only that the load-out is too short.
  if (IsLoadoutFile(file)) {
    Report({{},
            FailureWords(file, loadout::FileStatus::NotLoadData, {.Path = file}) +
                "; the load data file comes first: " + std::string(ProgramName) +
                " apply FILE LOADOUT",
            std::nullopt});
    return ExitTrouble;
  }
  // Read as Save will open it, so a file that cannot be written is refused before anything.
  loadout::Document document;
  document.ChooseFile(file);
  if (const loadout::FileResult read = document.Read(); !read.Ok()) {
    Report(ReadTrouble(file, read));
    return ExitTrouble;
  }
  std::vector<loadout::GroupLoadout> groups;
  if (const std::optional<Trouble> trouble = ReadLoadoutFile(args.Files[1], groups)) {
    Report(*trouble);
    return ExitTrouble;
  }
  for (const loadout::GroupLoadout& group : groups) document.ReplaceGroup(group.Group, group.Block);
  if (args.DryRun) {
    WarnAbout(file, groups, document.Blocks());
    const std::vector<loadout::GroupChange> changes =
        loadout::AllChanges(document.SavedBlocks(), document.Blocks());
    return Emit(ChangeLines(changes), changes.empty() ? ExitOk : ExitFound);
  }
  // A file that holds the load-out already is left alone, backup, times and all; but a failed
  // save may have left it there in the cache only, so the disk must confirm it. Otherwise the
  // save reads the blocks back first: anything that wrote them since our read stops it.
  const loadout::SaveResult saved =
      document.HasUnsavedChanges() ? document.Save() : document.ConfirmSaved();
  if (!saved.Ok()) {
    Report(SaveTrouble(file, saved, document.Blocks()));
    return ExitTrouble;
  }
  WarnAbout(file, groups, document.Blocks());
  return ExitOk;
}

}  // namespace cli
