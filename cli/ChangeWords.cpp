// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ChangeWords.h"

#include "words/ChangeLines.h"

namespace cli {

std::string GroupName(int g) { return words::English(words::GroupWords(g)); }

std::string ChangeLine(const loadout::GroupChange& change) {
  return words::English(words::ChangeLineWords(change));
}

// Each line gets its own "\n", so no changes give an empty string and three give three ended
// lines.
std::string ChangeLines(const std::vector<loadout::GroupChange>& changes) {
  std::string lines;
  for (const loadout::GroupChange& change : changes) lines += ChangeLine(change) + "\n";
  return lines;
}

}  // namespace cli
