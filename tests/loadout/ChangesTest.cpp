// SPDX-License-Identifier: GPL-3.0-or-later
// What changed between two blocks: each kind of change, their order by slot, and nothing
// found only when nothing differs.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "loadout/Changes.h"
#include "tests/support/Blocks.h"
#include "tests/support/ParamName.h"
#include "tests/support/RandomBlocks.h"

namespace {

using loadout::SlotChange;
using loadout::TPylonBlock;
using testsupport::Block;
using Kind = SlotChange::Kind;
using Changes = std::vector<SlotChange>;

struct ChangeCase {
  const char* Name;
  TPylonBlock Before;
  TPylonBlock After;
  Changes Expected;
};

class GroupChanges : public testing::TestWithParam<ChangeCase> {};

TEST_P(GroupChanges, NamesEachDifferenceInSlotOrder) {
  const ChangeCase& c = GetParam();
  EXPECT_EQ(loadout::GroupChanges(c.Before, c.After), c.Expected);
}

const ChangeCase ChangeCases[] = {
    {"nothing changed", Block({{0, 5, 3}, {4, 0, 2}}), Block({{0, 5, 3}, {4, 0, 2}}), {}},
    {"a weapon added", Block({}), Block({{3, 5, 1}}), {{Kind::Added, 3, 5, 0, 1}}},
    {"a weapon removed", Block({{7, 12, 2}}), Block({}), {{Kind::Removed, 7, 12, 2, 0}}},
    {"racks changed", Block({{0, 12, 3}}), Block({{0, 12, 2}}), {{Kind::Changed, 0, 12, 3, 2}}},
    {"racks changed as the weapon moved",
     Block({{0, 12, 3}}),
     Block({{9, 12, 1}}),
     {{Kind::Changed, 9, 12, 3, 1}}},
    {"an empty slot's rack count",
     Block({{6, 0, 0}}),
     Block({{6, 0, 7}}),
     {{Kind::EmptySlotRacks, 6, 0, 0, 7}}},
    {"the same weapons in other slots",
     Block({{0, 4, 3}, {1, 5, 3}}),
     Block({{3, 5, 3}, {7, 4, 3}}),
     {{Kind::SlotOrder, -1, 0, 0, 0}}},
    {"an id outside the catalogue",
     Block({}),
     Block({{2, -2, 200}}),
     {{Kind::Added, 2, -2, 0, 200}}},
    // A weapon held twice is compared holding by holding: the second one went.
    {"the second of two holdings removed",
     Block({{0, 146, 1}, {1, 146, 2}}),
     Block({{0, 146, 1}}),
     {{Kind::Removed, 1, 146, 2, 0}}},
    // Changes follow the slots, whatever the weapons' ids; in one slot the weapon that went
    // comes before the one that took its place.
    {"changes by slot, not by id",
     Block({{0, 9, 3}, {1, 4, 3}, {2, 5, 3}, {5, 0, 9}}),
     Block({{0, 4, 2}, {1, 6, 3}, {2, 5, 1}, {4, 1, 3}}),
     {{Kind::Removed, 0, 9, 3, 0},
      {Kind::Changed, 0, 4, 3, 2},
      {Kind::Added, 1, 6, 0, 3},
      {Kind::Changed, 2, 5, 3, 1},
      {Kind::Added, 4, 1, 0, 3},
      {Kind::EmptySlotRacks, 5, 0, 9, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Changes, GroupChanges, testing::ValuesIn(ChangeCases),
                         testsupport::ByName());

TEST(Changes, AllGroupsInGroupOrder) {
  loadout::BlockSet before{};
  loadout::BlockSet after{};
  after[4] = Block({{0, 5, 1}});
  after[0] = Block({{1, 12, 3}});
  before[2] = Block({{0, 2, 3}});
  EXPECT_EQ(loadout::AllChanges(before, after),
            (std::vector<loadout::GroupChange>{{0, {Kind::Added, 1, 12, 0, 3}},
                                               {2, {Kind::Removed, 0, 2, 3, 0}},
                                               {4, {Kind::Added, 0, 5, 0, 1}}}));
  EXPECT_EQ(loadout::ChangedGroups(before, after), (std::vector<int>{0, 2, 4}));
}

// Whatever the bytes, a difference is never passed over in silence.
TEST(Changes, ChangesExactlyWhenTheBlocksDiffer) {
  std::mt19937 random(19);
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    const loadout::BlockSet a = testsupport::RandomBlocks(seed);
    loadout::BlockSet b = a;
    // A few slots changed, moved or emptied, so that most blocks differ in small ways.
    for (int n = 0; n < static_cast<int>(seed % 4); ++n) {
      TPylonBlock& block = b[random() % loadout::GroupCount];
      const std::size_t k = random() % loadout::SlotCount;
      switch (random() % 3) {
        case 0: block.WeaponId[k] = 0; break;
        case 1: std::swap(block.WeaponId[k], block.WeaponId[(k + 1) % loadout::SlotCount]); break;
        default: block.Racks[k] = static_cast<std::uint8_t>(random()); break;
      }
    }
    EXPECT_EQ(loadout::AllChanges(a, b).empty(), a == b) << "seed " << seed;
    EXPECT_TRUE(loadout::AllChanges(b, b).empty());
  }
}

}  // namespace
