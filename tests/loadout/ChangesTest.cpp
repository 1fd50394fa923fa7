// SPDX-License-Identifier: GPL-3.0-or-later
// The one description of a change: each kind of line, their order by slot, the group's name
// with or without its pylons, and nothing said only when nothing differs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "loadout/Changes.h"
#include "tests/support/Blocks.h"
#include "tests/support/ParamName.h"
#include "tests/support/RandomBlocks.h"

namespace {

using loadout::TPylonBlock;
using testsupport::Block;
using Lines = std::vector<std::string>;

struct ChangeCase {
  const char* Name;
  TPylonBlock Before;
  TPylonBlock After;
  Lines Expected;  // of group 1
};

class GroupChanges : public testing::TestWithParam<ChangeCase> {};

TEST_P(GroupChanges, NamesEachDifferenceInSlotOrder) {
  const ChangeCase& c = GetParam();
  EXPECT_EQ(loadout::GroupChangeLines(1, c.Before, c.After), c.Expected);
}

const ChangeCase ChangeCases[] = {
    {"nothing changed", Block({{0, 5, 3}, {4, 0, 2}}), Block({{0, 5, 3}, {4, 0, 2}}), {}},
    {"a weapon added", Block({}), Block({{3, 5, 1}}), {"group 1: added 05 MK-82, racks 1"}},
    {"a weapon removed", Block({{7, 12, 2}}), Block({}), {"group 1: removed 0C AIM-9M, racks 2"}},
    {"racks changed",
     Block({{0, 12, 3}}),
     Block({{0, 12, 2}}),
     {"group 1: changed 0C AIM-9M, racks 3 -> 2"}},
    {"racks changed as the weapon moved",
     Block({{0, 12, 3}}),
     Block({{9, 12, 1}}),
     {"group 1: changed 0C AIM-9M, racks 3 -> 1"}},
    {"an empty slot's rack count",
     Block({{6, 0, 0}}),
     Block({{6, 0, 7}}),
     {"group 1: changed empty slot 6, racks 0 -> 7"}},
    {"the same weapons in other slots",
     Block({{0, 4, 3}, {1, 5, 3}}),
     Block({{3, 5, 3}, {7, 4, 3}}),
     {"group 1: the same weapons in another slot order"}},
    {"an id outside the catalogue",
     Block({}),
     Block({{2, -2, 200}}),
     {"group 1: added id -2, racks 200"}},
    // A weapon held twice is compared holding by holding: the second one went.
    {"the second of two holdings removed",
     Block({{0, 146, 1}, {1, 146, 2}}),
     Block({{0, 146, 1}}),
     {"group 1: removed 92 Weapon Rack, racks 2"}},
    // Lines follow the slots, whatever the weapons' ids; in one slot the weapon that went
    // comes before the one that took its place.
    {"lines by slot, not by id",
     Block({{0, 9, 3}, {1, 4, 3}, {2, 5, 3}, {5, 0, 9}}),
     Block({{0, 4, 2}, {1, 6, 3}, {2, 5, 1}, {4, 1, 3}}),
     {"group 1: removed 09 AIM-54, racks 3", "group 1: changed 04 AGM-65B, racks 3 -> 2",
      "group 1: added 06 MK-84, racks 3", "group 1: changed 05 MK-82, racks 3 -> 1",
      "group 1: added 01 AIM-7, racks 3", "group 1: changed empty slot 5, racks 9 -> 0"}},
};

INSTANTIATE_TEST_SUITE_P(Changes, GroupChanges, testing::ValuesIn(ChangeCases),
                         testsupport::ByName());

TEST(Changes, AllGroupsInGroupOrderWithOrWithoutPylons) {
  loadout::BlockSet before{};
  loadout::BlockSet after{};
  after[4] = Block({{0, 5, 1}});
  after[0] = Block({{1, 12, 3}});
  before[2] = Block({{0, 2, 3}});
  EXPECT_EQ(loadout::ChangeLines(before, after),
            (Lines{"group 0: added 0C AIM-9M, racks 3", "group 2: removed 02 AIM-9P, racks 3",
                   "group 4: added 05 MK-82, racks 1"}));
  EXPECT_EQ(loadout::ChangeLines(before, after, loadout::GroupNaming::WithPylons),
            (Lines{"group 0 (pylons 1 and 9): added 0C AIM-9M, racks 3",
                   "group 2 (pylons 3 and 7): removed 02 AIM-9P, racks 3",
                   "group 4 (pylon 5): added 05 MK-82, racks 1"}));
  EXPECT_EQ(loadout::ChangedGroups(before, after), (std::vector<int>{0, 2, 4}));
}

// Whatever the bytes, a difference is never passed over in silence.
TEST(Changes, LinesExactlyWhenTheBlocksDiffer) {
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
    EXPECT_EQ(loadout::ChangeLines(a, b).empty(), a == b) << "seed " << seed;
    EXPECT_EQ(loadout::ChangeLines(b, b), Lines{});
  }
}

}  // namespace
