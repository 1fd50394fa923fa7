// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "loadout/Loadout.h"
#include "tests/support/Blocks.h"
#include "tests/support/RandomBlocks.h"

namespace {

using loadout::AddOutcome;
using loadout::TLoadout;
using loadout::TPylonBlock;
using testsupport::BlockOf;

// The group the editing cases work on; the others hold random data that must stay untouched.
constexpr int G = 2;

// With firstId 1 and step 1, ids 1 to 32 fill all 32 slots and none is 0, so the group has no free
// slot. (-1, -1) gives -1 to -32. Every slot gets 2 racks.
TPylonBlock FullBlock(std::int16_t firstId, std::int16_t step) {
  TPylonBlock block;
  for (std::size_t k = 0; k < loadout::SlotCount; ++k) {
    block.WeaponId[k] = static_cast<std::int16_t>(firstId + step * static_cast<std::int16_t>(k));
    block.Racks[k] = 2;
  }
  return block;
}

// Every group but G holds RandomBlocks(70), so a write outside G would change random bytes and
// show.
TLoadout ModelWith(const TPylonBlock& block) {
  TLoadout model;
  model.Blocks = testsupport::RandomBlocks(70);
  model.Blocks[G] = block;
  return model;
}

// Rebuilds RandomBlocks(70) to compare against, relying on the same seed giving the same blocks as
// in ModelWith.
void ExpectOnlyGroupChanged(const TLoadout& model, const TPylonBlock& expected) {
  const loadout::BlockSet others = testsupport::RandomBlocks(70);
  for (std::size_t g = 0; g < others.size(); ++g) {
    EXPECT_EQ(model.Blocks[g], g == G ? expected : others[g]) << "group " << g;
  }
}

struct AddCase {
  const char* Name;
  TPylonBlock Before;
  // An int rather than a 16-bit id, so cases can pass values that do not fit a slot.
  int Id;
  // The result AddWeapon must return; After is the whole block group G must then hold.
  AddOutcome Outcome;
  TPylonBlock After;
};

class AddWeapon : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddWeapon, StoresInTheLowestFreeSlotOnlyWhenAbsentAndRoomy) {
  const AddCase& c = GetParam();
  TLoadout model = ModelWith(c.Before);
  EXPECT_EQ(model.AddWeapon(G, c.Id), c.Outcome);
  ExpectOnlyGroupChanged(model, c.After);
}

// A new weapon goes into the lowest slot whose id is 0, with 3 racks, and overwrites any racks
// there, such as the 9 in FillsTheLowestGap. Presence is checked before room, so an id already in
// a full group gives AlreadyPresent. Negative ids occupy their slots. 70000 fits no 16-bit slot
// and is answered with GroupFull, leaving the block as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddWeapon,
    ::testing::Values(AddCase{"EmptyGroupTakesSlot0WithThreeRacks", BlockOf({}), 5,
                              AddOutcome::Added, BlockOf({5}, {3})},
                      AddCase{"NextWeaponTakesSlot1", BlockOf({5}, {3}), 7, AddOutcome::Added,
                              BlockOf({5, 7}, {3, 3})},
                      AddCase{"FillsTheLowestGap", BlockOf({4, 0, 9}, {3, 9, 3}), 12,
                              AddOutcome::Added, BlockOf({4, 12, 9}, {3, 3, 3})},
                      AddCase{"PresentInALaterSlotChangesNothing", BlockOf({4, 0, 9}, {3, 0, 1}), 9,
                              AddOutcome::AlreadyPresent, BlockOf({4, 0, 9}, {3, 0, 1})},
                      AddCase{"FullGroupChangesNothing", FullBlock(1, 1), 33, AddOutcome::GroupFull,
                              FullBlock(1, 1)},
                      AddCase{"NegativeIdsOccupyTheirSlots", FullBlock(-1, -1), 5,
                              AddOutcome::GroupFull, FullBlock(-1, -1)},
                      AddCase{"PresentInAFullGroup", FullBlock(1, 1), 32,
                              AddOutcome::AlreadyPresent, FullBlock(1, 1)},
                      // 70000 would wrap to 4464 in 16 bits; it must not be stored as another id.
                      AddCase{"IdBeyondSixteenBitsIsNeverStored", BlockOf({}), 70000,
                              AddOutcome::GroupFull, BlockOf({})}),
    [](const auto& info) { return std::string(info.param.Name); });

struct SlotEditCase {
  const char* Name;
  TPylonBlock Before;
  int Id;
  // Used only by SetRacks, and also an int, so values outside 0 to 255 can be tried.
  int Racks;  // for SetRacks only
  // What the edit must return: true when some slot held the id.
  bool Changed;
  TPylonBlock After;
};

class RemoveWeapon : public ::testing::TestWithParam<SlotEditCase> {};

// Each slot holding the id has both its id and its racks zeroed, slot 31 included, and slots
// holding other ids keep their racks.
TEST_P(RemoveWeapon, ClearsEverySlotHoldingTheId) {
  const SlotEditCase& c = GetParam();
  TLoadout model = ModelWith(c.Before);
  EXPECT_EQ(model.RemoveWeapon(G, c.Id), c.Changed);
  ExpectOnlyGroupChanged(model, c.After);
}

// 70000 minus 65536 is 4464, so storing 4464 checks that the id is compared at full width and
// never narrowed first.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveWeapon,
    ::testing::Values(
        SlotEditCase{"Once", BlockOf({3, 9}, {2, 1}), 9, 0, true, BlockOf({3, 0}, {2, 0})},
        SlotEditCase{"Twice", BlockOf({9, 3, 9}, {1, 2, 3}), 9, 0, true,
                     BlockOf({0, 3, 0}, {0, 2, 0})},
        SlotEditCase{"ThriceWithTheLastSlot",
                     [] {
                       TPylonBlock b = BlockOf({9, 4, 9}, {3, 1, 2});
                       b.WeaponId[31] = 9;
                       b.Racks[31] = 1;
                       return b;
                     }(),
                     9, 0, true, BlockOf({0, 4, 0}, {0, 1, 0})},
        SlotEditCase{"Absent", BlockOf({4}, {3}), 5, 0, false, BlockOf({4}, {3})},
        SlotEditCase{"NegativeId", BlockOf({-2, 5}, {1, 3}), -2, 0, true, BlockOf({0, 5}, {0, 3})},
        SlotEditCase{"LastSlotOfAFullGroup", FullBlock(1, 1), 32, 0, true,
                     [] {
                       TPylonBlock b = FullBlock(1, 1);
                       b.WeaponId[31] = 0;
                       b.Racks[31] = 0;
                       return b;
                     }()},
        SlotEditCase{"IdBeyondSixteenBitsMatchesNothing", BlockOf({4464}, {3}), 70000, 0, false,
                     BlockOf({4464}, {3})}),
    [](const auto& info) { return std::string(info.param.Name); });

class SetRacks : public ::testing::TestWithParam<SlotEditCase> {};

// Only the first slot holding the id changes; in FirstOfTwo that is slot 1, and slot 2 keeps its 3
// racks.
TEST_P(SetRacks, SetsTheFirstSlotHoldingTheIdInEightBits) {
  const SlotEditCase& c = GetParam();
  TLoadout model = ModelWith(c.Before);
  EXPECT_EQ(model.SetRacks(G, c.Id, c.Racks), c.Changed);
  ExpectOnlyGroupChanged(model, c.After);
}

// The rack count is stored modulo 256, so 258 becomes 2 and -1 becomes 255; zero is a valid count.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetRacks,
    ::testing::Values(
        SlotEditCase{"FirstOfTwo", BlockOf({7, 5, 5}, {3, 3, 3}), 5, 2, true,
                     BlockOf({7, 5, 5}, {3, 2, 3})},
        SlotEditCase{"Zero", BlockOf({5}, {3}), 5, 0, true, BlockOf({5}, {0})},
        SlotEditCase{"Absent", BlockOf({7}, {3}), 5, 1, false, BlockOf({7}, {3})},
        SlotEditCase{"WrapsAbove255", BlockOf({5}, {3}), 5, 258, true, BlockOf({5}, {2})},
        SlotEditCase{"WrapsBelowZero", BlockOf({5}, {3}), 5, -1, true, BlockOf({5}, {255})},
        SlotEditCase{"IdBeyondSixteenBitsMatchesNothing", BlockOf({4464}, {3}), 70000, 1, false,
                     BlockOf({4464}, {3})}),
    [](const auto& info) { return std::string(info.param.Name); });

// Slot 1 is the lowest holding 5, though slot 3 holds it too. Slot 2 is the lowest with id 0, and
// a full group has no free slot.
TEST(FindSlot, GivesTheLowestMatchingSlot) {
  const TLoadout model = ModelWith(BlockOf({7, 5, 0, 5, 0}));
  EXPECT_EQ(model.FindSlot(G, 5), 1);
  EXPECT_EQ(model.FindSlot(G, 6), std::nullopt);
  EXPECT_EQ(model.FindFreeSlot(G), 2);
  EXPECT_EQ(ModelWith(FullBlock(1, 1)).FindFreeSlot(G), std::nullopt);
}

struct MarksCase {
  const char* Name;
  TPylonBlock Block;
  std::vector<std::size_t> Marked;
};

class GroupMarks : public ::testing::TestWithParam<MarksCase> {};

// Each id from 1 to 203 marks index id - 1. Id 0, negative ids and ids of 204 and above mark
// nothing, and a duplicate sets its bit only once.
TEST_P(GroupMarks, MarkCatalogueIndexesOfPositiveIdsOnly) {
  const MarksCase& c = GetParam();
  std::bitset<loadout::WeaponCount> expected;
  for (const std::size_t index : c.Marked) expected.set(index);
  EXPECT_EQ(ModelWith(c.Block).GroupMarks(G), expected);
}

// FullBlock(172, 1) holds ids 172 to 203, which mark indexes 171 to 202.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupMarks,
    ::testing::Values(
        MarksCase{"Empty", BlockOf({}), {}},
        MarksCase{"DuplicatesNegativesAndEmptySlots", BlockOf({3, 3, -2, 0, 203}), {2, 202}},
        MarksCase{"IdsBeyondTheCatalogue", BlockOf({204, 32767, -32768, 1}), {0}},
        MarksCase{"EverySlotInUse", FullBlock(172, 1),
                  [] {
                    std::vector<std::size_t> v;
                    for (std::size_t i = 171; i < 203; ++i) v.push_back(i);
                    return v;
                  }()}),
    [](const auto& info) { return std::string(info.param.Name); });

// One slot of one group set to an id and a rack count.
struct Placement {
  int Group;
  int Slot;
  std::int16_t Id;
  std::uint8_t Racks;
};

struct DisplayCase {
  const char* Name;
  std::vector<Placement> Placements;
  int Id;
  // The number each group must show for Id, indexed by group.
  std::array<int, loadout::GroupCount> Shown;
};

class RackDisplay : public ::testing::TestWithParam<DisplayCase> {};

// Starts from a default-constructed TLoadout and sets only the listed slots, unlike the editing
// cases built with ModelWith.
TEST_P(RackDisplay, ShowsEachGroupsBoxesForTheWeapon) {
  const DisplayCase& c = GetParam();
  TLoadout model;
  for (const Placement& p : c.Placements) {
    model.Blocks[static_cast<std::size_t>(p.Group)].WeaponId[static_cast<std::size_t>(p.Slot)] =
        p.Id;
    model.Blocks[static_cast<std::size_t>(p.Group)].Racks[static_cast<std::size_t>(p.Slot)] =
        p.Racks;
  }
  EXPECT_EQ(model.RackDisplay(c.Id), c.Shown);
}

// Groups 1 to 3 show the racks of the highest slot that holds the id with 1 to 3 racks; slots with
// 0 or more than 3 racks are skipped. Groups 0 and 4 show 1 whenever they hold the id, with any
// racks, even 0 or 200. In HighestValidSlotDecides, slots 2 and 7 hold 5 with 3 and 1 racks, so
// group 1 shows 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RackDisplay,
    ::testing::Values(
        DisplayCase{"NowhereShowsNothing", {{1, 0, 6, 3}}, 5, {0, 0, 0, 0, 0}},
        DisplayCase{"HighestValidSlotDecides", {{1, 2, 5, 3}, {1, 7, 5, 1}}, 5, {0, 1, 0, 0, 0}},
        DisplayCase{"ZeroRacksAreSkipped", {{1, 2, 5, 3}, {1, 7, 5, 0}}, 5, {0, 3, 0, 0, 0}},
        DisplayCase{"RacksAboveThreeAreSkipped", {{3, 0, 5, 2}, {3, 1, 5, 7}}, 5, {0, 0, 0, 2, 0}},
        DisplayCase{"SingleBoxesAreOnWhateverTheRacks",
                    {{0, 0, 5, 0}, {4, 31, 5, 200}},
                    5,
                    {1, 0, 0, 0, 1}},
        DisplayCase{"EveryGroupAtOnce",
                    {{0, 3, 9, 3}, {1, 0, 9, 1}, {2, 5, 9, 2}, {3, 31, 9, 3}, {4, 0, 9, 3}},
                    9,
                    {1, 1, 2, 3, 1}},
        DisplayCase{"NegativeIds", {{2, 0, -2, 2}, {0, 1, -2, 0}}, -2, {1, 0, 2, 0, 0}},
        DisplayCase{"IdBeyondSixteenBitsMatchesNothing",
                    {{0, 0, 4464, 3}, {2, 0, 4464, 3}},
                    70000,
                    {0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

class GroupOutsideTheAircraft : public ::testing::TestWithParam<int> {};

// On the heap, so that a slip past either end of the blocks is caught by AddressSanitizer too.
TEST_P(GroupOutsideTheAircraft, HasNoSlotsAndChangesNothing) {
  // Each value lies outside the groups 0 to 4, either just beside them or far off.
  const int g = GetParam();
  auto model = std::make_unique<TLoadout>();
  model->Blocks = testsupport::RandomBlocks(80);
  model->Blocks[0].WeaponId[0] = 0;  // a free slot and the id 5 in every group
  for (auto& block : model->Blocks) block.WeaponId[1] = 5;
  const TLoadout before = *model;

  // Every query finds nothing and every edit reports no change, with AddWeapon answering
  // GroupFull. Real groups do hold id 5 and a free slot, so an invalid group must never be mapped
  // onto one of them.
  EXPECT_EQ(model->FindSlot(g, 5), std::nullopt);
  EXPECT_EQ(model->FindFreeSlot(g), std::nullopt);
  EXPECT_TRUE(model->GroupMarks(g).none());
  EXPECT_EQ(model->AddWeapon(g, 7), AddOutcome::GroupFull);
  EXPECT_FALSE(model->RemoveWeapon(g, 5));
  EXPECT_FALSE(model->SetRacks(g, 5, 1));
  // Compares all five blocks with the copy taken before any call.
  EXPECT_EQ(model->Blocks, before.Blocks);
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupOutsideTheAircraft, ::testing::Values(-1, 5, 1000, -1000));

}  // namespace
