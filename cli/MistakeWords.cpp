// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MistakeWords.h"

#include "words/LoadoutMistakes.h"

namespace cli {

// The JSON parser's own English says more than any sentence of ours, where it said anything.
std::string MistakeText(const loadout::LoadoutMistake& m) {
  using Kind = loadout::LoadoutMistake::Kind;
  if ((m.What == Kind::JsonSyntax || m.What == Kind::JsonEndsEarly) && !m.ParserWords.empty())
    return m.ParserWords;
  return words::English(words::MistakeWords(m));
}

}  // namespace cli
