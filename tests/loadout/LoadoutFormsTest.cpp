// SPDX-License-Identifier: GPL-3.0-or-later
// Both forms of a load-out: any block bytes come back byte for byte, and the reader of either
// form is chosen by the first non-blank character.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "loadout/LoadoutInput.h"
#include "loadout/LoadoutJson.h"
#include "loadout/LoadoutText.h"
#include "tests/support/MistakePrint.h"
#include "tests/support/ParamName.h"
#include "tests/support/RandomBlocks.h"

namespace {

using loadout::BlockSet;

struct OddBlocks {
  const char* Name;
  std::function<BlockSet()> Make;
};

BlockSet Filled(std::function<void(std::size_t g, std::size_t k, loadout::TPylonBlock&)> fill) {
  BlockSet blocks{};
  for (std::size_t g = 0; g < blocks.size(); ++g) {
    for (std::size_t k = 0; k < loadout::SlotCount; ++k) fill(g, k, blocks[g]);
  }
  return blocks;
}

const OddBlocks Cases[] = {
    {"all empty", [] { return BlockSet{}; }},
    {"every catalogue id once",
     [] {
       return Filled([](std::size_t g, std::size_t k, loadout::TPylonBlock& block) {
         const std::size_t id = 1 + g * loadout::SlotCount + k;
         block.WeaponId[k] = static_cast<std::int16_t>(id <= 203 ? id : 0);
         block.Racks[k] = static_cast<std::uint8_t>(k % 4);
       });
     }},
    {"extreme ids and rack bytes",
     [] {
       return Filled([](std::size_t g, std::size_t k, loadout::TPylonBlock& block) {
         static constexpr std::int16_t Ids[] = {-32768, -1, 0, 204, 32767, 203, 1, 0};
         block.WeaponId[k] = Ids[(g + k) % 8];
         block.Racks[k] = static_cast<std::uint8_t>(k % 2 ? 255 : 4 + g);
       });
     }},
    {"id 0 with racks, and gaps",
     [] {
       return Filled([](std::size_t, std::size_t k, loadout::TPylonBlock& block) {
         if (k % 3 == 0) block.Racks[k] = static_cast<std::uint8_t>(k + 1);
         if (k % 5 == 0) block.WeaponId[k] = 146;  // "Weapon Rack", a name nine ids share
       });
     }},
    {"one weapon in every slot",
     [] {
       return Filled([](std::size_t, std::size_t k, loadout::TPylonBlock& block) {
         block.WeaponId[k] = 72;  // one of the two "300 Gal Tank"
         block.Racks[k] = static_cast<std::uint8_t>(k);
       });
     }},
    {"random 1", [] { return testsupport::RandomBlocks(1); }},
    {"random 2", [] { return testsupport::RandomBlocks(2); }},
    {"random 3", [] { return testsupport::RandomBlocks(3); }},
};

class RoundTrip : public testing::TestWithParam<OddBlocks> {};

BlockSet ReadBack(const loadout::LoadoutParse& parse) {
  EXPECT_TRUE(parse.Ok()) << testsupport::Described(parse.Error);
  EXPECT_EQ(parse.Groups.size(), std::size_t{loadout::GroupCount});
  // Applied over other bytes, so that a slot the dump left out would show.
  return loadout::ApplyGroups(testsupport::RandomBlocks(99), parse.Groups);
}

TEST_P(RoundTrip, TextGivesBackEveryByte) {
  const BlockSet blocks = GetParam().Make();
  const std::string text = loadout::LoadoutText(loadout::GroupsOf(blocks));
  EXPECT_EQ(ReadBack(loadout::ReadLoadoutText(text)), blocks) << text;
  EXPECT_EQ(ReadBack(loadout::ReadLoadoutAnyForm(text)), blocks);
  EXPECT_EQ(loadout::LoadoutText(loadout::GroupsOf(blocks)), text);
}

TEST_P(RoundTrip, JsonGivesBackEveryByte) {
  const BlockSet blocks = GetParam().Make();
  const std::string json = loadout::LoadoutJson(loadout::GroupsOf(blocks));
  EXPECT_EQ(ReadBack(loadout::ReadLoadoutJson(json)), blocks) << json;
  EXPECT_EQ(ReadBack(loadout::ReadLoadoutAnyForm(json)), blocks);
}

INSTANTIATE_TEST_SUITE_P(OddBlocks, RoundTrip, testing::ValuesIn(Cases), testsupport::ByName());

TEST(LoadoutForms, FirstNonBlankCharacterChoosesTheReader) {
  EXPECT_TRUE(loadout::LooksLikeJson(" \r\n\t{"));
  EXPECT_FALSE(loadout::LooksLikeJson("# {\n"));
  EXPECT_FALSE(loadout::LooksLikeJson(""));
  // A JSON load-out after a comment line is text, and reads as text does: an error.
  EXPECT_EQ(loadout::ReadLoadoutAnyForm("# x\n{}").Error->Line, 2);
}

}  // namespace
