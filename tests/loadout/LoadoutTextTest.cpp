// SPDX-License-Identifier: GPL-3.0-or-later
// The text form: what a dump looks like, the spellings of a weapon that apply accepts, and
// where and why a text that does not read is refused.
#include <gtest/gtest.h>

#include <string>

#include "loadout/Catalogue.h"
#include "loadout/LoadoutText.h"
#include "loadout/WeaponLookup.h"
#include "tests/support/ParamName.h"

namespace {

using loadout::ReadLoadoutText;

TEST(LoadoutText, DumpShowsEveryGroupAndTheNonEmptySlotsInOrder) {
  loadout::BlockSet blocks{};
  blocks[1].WeaponId[0] = 4;
  blocks[1].Racks[0] = 3;
  blocks[1].WeaponId[12] = -2;
  blocks[1].Racks[12] = 255;
  blocks[3].Racks[31] = 1;  // id 0 with a rack count is no empty slot
  blocks[4].WeaponId[0] = 203;
  EXPECT_EQ(loadout::LoadoutText(loadout::GroupsOf(blocks)),
            "group 0  pylons 1 9\n"
            "group 1  pylons 2 8\n"
            "  slot  0  racks   3  04 AGM-65B\n"
            "  slot 12  racks 255  id -2\n"
            "group 2  pylons 3 7\n"
            "group 3  pylons 4 6\n"
            "  slot 31  racks   1  id 0\n"
            "group 4  pylons 5\n"
            "  slot  0  racks   0  CB [blank... nothing?]\n");
}

// A name alone is read as a name only because no catalogue name starts like a code or "id".
TEST(LoadoutText, NoCatalogueNameStartsLikeACodeOrAnId) {
  for (int index = 0; index < loadout::WeaponCount; ++index) {
    const std::string_view name = loadout::WeaponName(index);
    const std::string_view first = name.substr(0, name.find(' '));
    EXPECT_FALSE(loadout::LooksLikeCode(first)) << name;
    EXPECT_NE(first, "id") << name;
    EXPECT_EQ(name.find('#'), std::string_view::npos) << name;
  }
}

struct Spelling {
  const char* Line;
  int Id;
  int Racks;
};

class WeaponSpelling : public testing::TestWithParam<Spelling> {};

TEST_P(WeaponSpelling, NamesTheWeapon) {
  const Spelling& spelling = GetParam();
  const loadout::LoadoutParse parse =
      ReadLoadoutText(std::string("group 2  pylons 3 7\n") + spelling.Line);
  ASSERT_TRUE(parse.Ok()) << parse.Error->Message;
  ASSERT_EQ(parse.Groups.size(), 1u);
  EXPECT_EQ(parse.Groups[0].Group, 2);
  EXPECT_EQ(parse.Groups[0].Block.WeaponId[7], spelling.Id);
  EXPECT_EQ(parse.Groups[0].Block.Racks[7], spelling.Racks);
}

INSTANTIATE_TEST_SUITE_P(
    LoadoutText, WeaponSpelling,
    testing::Values(Spelling{"slot 7 racks 3 04", 4, 3}, Spelling{"slot 7 racks 3 id 4", 4, 3},
                    Spelling{"slot 7 racks 3 AGM-65B", 4, 3},
                    Spelling{"slot 7 racks 3 04 AGM-65B", 4, 3},
                    Spelling{"slot 7 racks 3 id 4 AGM-65B", 4, 3},
                    Spelling{"\tslot\t7 racks 2   CB [blank... nothing?]  # the last one", 203, 2},
                    Spelling{"slot 7 racks 1 [blank... nothing?]\r", 203, 1},
                    Spelling{"slot 7 racks 0 B4 300 Gal Tank", 180, 0},
                    Spelling{"slot 7 racks 3 76mm MK 32 MOUNT", 149, 3},
                    Spelling{"slot 07 racks 255 id -32768", -32768, 255},
                    Spelling{"slot 7 racks 9 id 0", 0, 9}));

struct Refusal {
  const char* Name;
  std::string_view Text;  // may hold a NUL
  int Line;
  int Column;
  const char* Message;
};

class TextRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(TextRefusal, SaysWhereAndWhy) {
  const Refusal& refusal = GetParam();
  const loadout::LoadoutParse parse = ReadLoadoutText(refusal.Text);
  ASSERT_FALSE(parse.Ok());
  EXPECT_TRUE(parse.Groups.empty());
  EXPECT_EQ(parse.Error->Line, refusal.Line);
  EXPECT_EQ(parse.Error->Column, refusal.Column);
  EXPECT_EQ(parse.Error->Message, refusal.Message);
}

const Refusal Refusals[] = {
    {"empty", "", 1, 1,
     "no group is named; a load-out names each group with a line such as \"group 0\""},
    {"comments only", "# nothing\n\n", 1, 1,
     "no group is named; a load-out names each group with a line such as \"group 0\""},
    {"unknown word", "group 1\n  weapon 4", 2, 3,
     "expected \"group\" or \"slot\", found \"weapon\""},
    {"slot before group", "slot 0 racks 3 04\ngroup 1", 1, 1,
     "a slot is listed before any \"group\" line"},
    {"group 5", "group 5", 1, 7, "expected a group number from 0 to 4, found \"5\""},
    {"group without number", "group", 1, 6, "expected a group number from 0 to 4 after \"group\""},
    {"group twice", "group 1\ngroup 2\ngroup 1\n", 3, 7, "group 1 is named twice"},
    {"wrong pylons", "group 1  pylons 3 7", 1, 10, "group 1 is pylons 2 8, not 3 7"},
    {"no pylons after the word", "group 4 pylons", 1, 9, "group 4 is pylons 5, not none"},
    {"more after the number", "group 4 five", 1, 9, "unexpected \"five\" after the group number"},
    {"slot 32", "group 0\nslot 32 racks 3 04", 2, 6,
     "expected a slot number from 0 to 31, found \"32\""},
    {"slot twice", "group 0\nslot 3 racks 3 04\nslot 3 racks 1 05", 3, 6,
     "slot 3 is listed twice in group 0"},
    {"no racks word", "group 0\nslot 3 3 04", 2, 8, "expected \"racks\" after the slot number"},
    {"line ends after slot", "group 0\nslot 3", 2, 7, "expected \"racks\" after the slot number"},
    {"racks 256", "group 0\nslot 3 racks 256 04", 2, 14,
     "expected a rack count from 0 to 255, found \"256\""},
    {"negative racks", "group 0\nslot 3 racks -1 04", 2, 14,
     "expected a rack count from 0 to 255, found \"-1\""},
    {"no weapon", "group 0\nslot 3 racks 3 # 04", 2, 15,
     "expected a weapon after the rack count: its code, \"id\" and a number, or its name"},
    {"code beyond the catalogue", "group 0\nslot 3 racks 3 CC", 2, 16,
     "\"CC\" is no weapon code; codes run from 01 to CB"},
    {"lower-case code", "group 0\nslot 3 racks 3 0a", 2, 16,
     "\"0a\" is no weapon code; codes run from 01 to CB"},
    {"id beyond 16 bits", "group 0\nslot 3 racks 3 id 32768", 2, 19,
     "expected an id from -32768 to 32767, found \"32768\""},
    {"id without number", "group 0\nslot 3 racks 3 id", 2, 18,
     "expected an id from -32768 to 32767 after \"id\""},
    {"unknown name", "group 0\nslot 3 racks 3 ZX-1000", 2, 16, "no weapon is called \"ZX-1000\""},
    {"name in another case", "group 0\nslot 3 racks 3 aim-9m", 2, 16,
     "no weapon is called \"aim-9m\"; did you mean \"AIM-9M\" (0C)?"},
    {"name two letters off", "group 0\nslot 3 racks 3 Stingr", 2, 16,
     "no weapon is called \"Stingr\"; did you mean \"stinger\" (2A)?"},
    {"letters swapped", "group 0\nslot 3 racks 3 MK-28", 2, 16,
     "no weapon is called \"MK-28\"; did you mean \"MK-82\" (05) or \"MK-20\" (50)?"},
    {"name near several", "group 0\nslot 3 racks 3 AGM-65Z", 2, 16,
     "no weapon is called \"AGM-65Z\"; did you mean \"AGM-65B\" (04), \"AGM-65A\" (12) or "
     "\"AGM-65D\" (13)?"},
    {"name near a shared one", "group 0\nslot 3 racks 3 weapon racks", 2, 16,
     "no weapon is called \"weapon racks\"; did you mean \"Weapon Rack\" (92, B9, BE, BF, C0, "
     "C4, C5, C6, C7)?"},
    {"name cut short", "group 0\nslot 3 racks 3 gbu-12", 2, 16,
     "no weapon is called \"gbu-12\"; did you mean \"GBU-15\" (A5) or \"GBU-12B/B\" (44)?"},
    {"short name too far from any", "group 0\nslot 3 racks 3 ZQ7", 2, 16,
     "no weapon is called \"ZQ7\""},
    {"name shared by nine", "group 0\nslot 3 racks 3 Weapon Rack", 2, 16,
     "\"Weapon Rack\" is the name of 9 weapons (92, B9, BE, BF, C0, C4, C5, C6, C7); give its "
     "code"},
    {"code and another name", "group 0\nslot 3 racks 3 04 AGM-65A", 2, 19,
     "weapon 04 is \"AGM-65B\", not \"AGM-65A\""},
    {"name after an odd id", "group 0\nslot 3 racks 3 id 300 AGM-65B", 2, 23,
     "id 300 is no catalogue weapon, so it has no name"},
    {"NUL in a group line", std::string_view("group 1\0 pylons 2 8", 19), 1, 8,
     "unexpected control byte \\x00; a load-out is plain text"},
    {"escape sequence in a name", "group 0\nslot 3 racks 3 AGM\x1b[2J", 2, 19,
     "unexpected control byte \\x1b; a load-out is plain text"},
    {"bell before a comment", "group 0 \a# ring", 1, 9,
     "unexpected control byte \\x07; a load-out is plain text"},
};

INSTANTIATE_TEST_SUITE_P(LoadoutText, TextRefusal, testing::ValuesIn(Refusals),
                         testsupport::ByName());

}  // namespace
