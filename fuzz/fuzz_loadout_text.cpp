// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary load-outs for the two readers, the text form and the JSON form, chosen as apply
// chooses them: by the first non-blank character.
//
// Checked: no reader crashes; a refused load-out carries no group to apply and a place inside
// the input; an accepted one names each group once, and once applied to some blocks, the
// blocks dump in either form and read back to the very same blocks.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "loadout/LoadoutInput.h"
#include "loadout/LoadoutJson.h"
#include "loadout/LoadoutText.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_loadout_text: %s\n", what);
  std::abort();
}

void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

// Blocks of every kind of slot, so that an applied group shows over what it replaced.
loadout::BlockSet Background() {
  loadout::BlockSet blocks{};
  for (std::size_t g = 0; g < blocks.size(); ++g) {
    for (std::size_t k = 0; k < loadout::SlotCount; ++k) {
      blocks[g].WeaponId[k] = static_cast<std::int16_t>(static_cast<int>(g * 97 + k * 1031) - 600);
      blocks[g].Racks[k] = static_cast<std::uint8_t>(g * 13 + k * 7);
    }
  }
  return blocks;
}

void CheckRefusal(const loadout::LoadoutParse& parse, std::string_view text) {
  Check(parse.Groups.empty(), "a refused load-out carries groups");
  const loadout::LoadoutError& error = *parse.Error;
  std::size_t lines = 1;
  for (const char c : text) lines += c == '\n' ? 1 : 0;
  Check(error.Line >= 1 && static_cast<std::size_t>(error.Line) <= lines + 1,
        "an error is placed on a line the input does not have");
  Check(error.Column >= 1 && static_cast<std::size_t>(error.Column) <= text.size() + 1,
        "an error is placed in a column the input does not have");
  Check(error.Mistake.What != loadout::LoadoutMistake::Kind::JsonSyntax ||
            !error.Mistake.ParserWords.empty(),
        "a syntax error without the parser's words");
}

void CheckReadsBack(const loadout::BlockSet& blocks, const loadout::LoadoutParse& parse) {
  Check(parse.Ok() && parse.Groups.size() == loadout::GroupCount, "a dump does not read back");
  Check(loadout::ApplyGroups({}, parse.Groups) == blocks, "a dump reads back to other blocks");
}

void CheckAcceptance(const loadout::LoadoutParse& parse) {
  Check(!parse.Groups.empty(), "an accepted load-out names no group");
  std::uint32_t named = 0;
  for (const loadout::GroupLoadout& group : parse.Groups) {
    Check(group.Group >= 0 && group.Group < loadout::GroupCount, "a group outside 0..4");
    Check((named & (1u << group.Group)) == 0, "a group named twice");
    named |= 1u << group.Group;
  }
  const loadout::BlockSet before = Background();
  const loadout::BlockSet applied = loadout::ApplyGroups(before, parse.Groups);
  for (std::size_t g = 0; g < applied.size(); ++g) {
    const bool wasNamed = (named & (1u << g)) != 0;
    Check(wasNamed || applied[g] == before[g], "a group not named changed");
  }
  const std::vector<loadout::GroupLoadout> groups = loadout::GroupsOf(applied);
  CheckReadsBack(applied, loadout::ReadLoadoutText(loadout::LoadoutText(groups)));
  CheckReadsBack(applied, loadout::ReadLoadoutJson(loadout::LoadoutJson(groups)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const loadout::LoadoutParse parse = loadout::ReadLoadoutAnyForm(text);
  if (parse.Ok())
    CheckAcceptance(parse);
  else
    CheckRefusal(parse, text);
  return 0;
}
