// SPDX-License-Identifier: GPL-3.0-or-later
// The text form: what a dump looks like, the spellings of a weapon that apply accepts, and
// where and why a text that does not read is refused.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "loadout/Catalogue.h"
#include "loadout/LoadoutText.h"
#include "loadout/WeaponLookup.h"
#include "tests/support/MistakePrint.h"
#include "tests/support/ParamName.h"

namespace {

using loadout::LoadoutMistake;
using loadout::NumberRole;
using loadout::ReadLoadoutText;
using Kind = loadout::LoadoutMistake::Kind;

// Groups 0 to 4 are each printed, even with no slots. A slot is listed when its id or its rack
// count is non-zero. An id from the catalogue is printed as a two-digit upper-case hex code and
// its name, so 4 gives "04 AGM-65B" and 203 gives "CB …". Other ids take the "id N" form, as -2
// and 0 do here. Slot numbers are right-aligned to width 2 and rack counts to width 3.
TEST(LoadoutText, DumpShowsEveryGroupAndTheNonEmptySlotsInOrder) {
  // Value-initialised, so every slot not set below has id 0 and 0 racks and stays out of the dump.
  loadout::BlockSet blocks{};
  blocks[1].WeaponId[0] = 4;
  blocks[1].Racks[0] = 3;
  blocks[1].WeaponId[12] = -2;
  blocks[1].Racks[12] = 255;
  blocks[3].Racks[31] = 1;  // id 0 with a rack count is no empty slot
  blocks[4].WeaponId[0] = 203;
  // Group 4 lists the single pylon 5, while the other groups list a pair.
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
  // The reader ends a line at '#' as a comment, as the "no weapon" refusal shows, so a catalogue
  // name holding '#' could not be read back.
  for (int index = 0; index < loadout::WeaponCount; ++index) {
    const std::string_view name = loadout::WeaponName(index);
    // With no space in the name, find gives npos and substr keeps the whole name.
    const std::string_view first = name.substr(0, name.find(' '));
    EXPECT_FALSE(loadout::LooksLikeCode(first)) << name;
    EXPECT_NE(first, "id") << name;
    EXPECT_EQ(name.find('#'), std::string_view::npos) << name;
  }
}

// One slot line, and the id and rack count it must store.
struct Spelling {
  const char* Line;
  int Id;
  int Racks;
};

class WeaponSpelling : public testing::TestWithParam<Spelling> {};

TEST_P(WeaponSpelling, NamesTheWeapon) {
  const Spelling& spelling = GetParam();
  // The fixed group 2 header gives the slot line a group, so slot 7 lands in group 2's block.
  const loadout::LoadoutParse parse =
      ReadLoadoutText(std::string("group 2  pylons 3 7\n") + spelling.Line);
  ASSERT_TRUE(parse.Ok()) << testsupport::Described(parse.Error);
  ASSERT_EQ(parse.Groups.size(), 1u);
  EXPECT_EQ(parse.Groups[0].Group, 2);
  EXPECT_EQ(parse.Groups[0].Block.WeaponId[7], spelling.Id);
  EXPECT_EQ(parse.Groups[0].Block.Racks[7], spelling.Racks);
}

// A code alone, "id N" alone, a name alone, or a code or id followed by its own name are all
// accepted. Tabs, runs of spaces, a trailing comment and a trailing \r are ignored, and a slot may
// have a leading zero. Codes match in either case, so "0c" gives 12 and "aB" gives 171. "B4 300
// Gal Tank" and "b4 300 Gal Tank" are code B4 (180) followed by a name, while "76mm MK 32 MOUNT"
// is a name alone.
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
                    Spelling{"slot 7 racks 9 id 0", 0, 9}, Spelling{"slot 7 racks 2 0c", 12, 2},
                    Spelling{"slot 7 racks 2 aB", 171, 2},
                    Spelling{"slot 7 racks 1 b4 300 Gal Tank", 180, 1}));

// The text, the 1-based line and column where reading stops, and the mistake expected there.
struct Refusal {
  const char* Name;
  std::string_view Text;  // may hold a NUL
  int Line;
  int Column;
  LoadoutMistake Mistake;
};

class TextRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(TextRefusal, SaysWhereAndWhat) {
  const Refusal& refusal = GetParam();
  // Text is a string_view, so a NUL inside it reaches the reader instead of ending the text.
  const loadout::LoadoutParse parse = ReadLoadoutText(refusal.Text);
  ASSERT_FALSE(parse.Ok());
  // A refused text yields no groups at all, not the groups read before the mistake.
  EXPECT_TRUE(parse.Groups.empty());
  EXPECT_EQ(parse.Error->Line, refusal.Line);
  EXPECT_EQ(parse.Error->Column, refusal.Column);
  EXPECT_EQ(parse.Error->Mistake, refusal.Mistake);
}

// For a missing number, Found holds the word that should have been followed by it, such as
// "group", "racks" or "id".
LoadoutMistake Range(Kind kind, NumberRole number, int low, int high, const char* found) {
  return {.What = kind, .Found = found, .Number = number, .Low = low, .High = high};
}

LoadoutMistake Found(Kind kind, std::string found) {
  return {.What = kind, .Found = std::move(found)};
}

// An empty near list means no suggestion is expected. Each suggestion pairs a catalogue name with
// the ids that carry it, in the order given.
LoadoutMistake NoSuchName(const char* name, std::vector<loadout::NearName> near = {}) {
  return {.What = Kind::NoSuchName, .Found = name, .Near = std::move(near)};
}

// The nine ids that share the catalogue name "Weapon Rack".
const std::vector<int> WeaponRacks{0x92, 0xB9, 0xBE, 0xBF, 0xC0, 0xC4, 0xC5, 0xC6, 0xC7};

// Each column points at the offending token, one past the line's end when a token is missing. In
// "group 5" the "5" is at column 7, while "group" alone gives column 6. A code followed by a
// different name, or a name after an id with no catalogue entry, is refused at the name, at
// columns 19 and 23. A control byte is refused at its own column, even inside a name or just
// before a comment.
const Refusal Refusals[] = {
    {"empty", "", 1, 1, {.What = Kind::NoGroup}},
    {"comments only", "# nothing\n\n", 1, 1, {.What = Kind::NoGroup}},
    {"unknown word", "group 1\n  weapon 4", 2, 3, Found(Kind::UnknownLine, "weapon")},
    {"slot before group", "slot 0 racks 3 04\ngroup 1", 1, 1, {.What = Kind::SlotBeforeGroup}},
    {"group 5", "group 5", 1, 7, Range(Kind::NumberOutOfRange, NumberRole::Group, 0, 4, "5")},
    {"group without number", "group", 1, 6,
     Range(Kind::NumberMissing, NumberRole::Group, 0, 4, "group")},
    {"group twice", "group 1\ngroup 2\ngroup 1\n", 3, 7, {.What = Kind::GroupTwice, .Group = 1}},
    {"wrong pylons",
     "group 1  pylons 3 7",
     1,
     10,
     {.What = Kind::WrongPylons, .Found = "3 7", .Group = 1}},
    {"no pylons after the word", "group 4 pylons", 1, 9, {.What = Kind::WrongPylons, .Group = 4}},
    {"more after the number", "group 4 five", 1, 9, Found(Kind::AfterGroupNumber, "five")},
    {"slot 32", "group 0\nslot 32 racks 3 04", 2, 6,
     Range(Kind::NumberOutOfRange, NumberRole::Slot, 0, 31, "32")},
    {"slot twice",
     "group 0\nslot 3 racks 3 04\nslot 3 racks 1 05",
     3,
     6,
     {.What = Kind::SlotTwice, .Group = 0, .Slot = 3}},
    {"no racks word", "group 0\nslot 3 3 04", 2, 8, {.What = Kind::NoRacksWord}},
    {"line ends after slot", "group 0\nslot 3", 2, 7, {.What = Kind::NoRacksWord}},
    {"racks 256", "group 0\nslot 3 racks 256 04", 2, 14,
     Range(Kind::NumberOutOfRange, NumberRole::Racks, 0, 255, "256")},
    {"negative racks", "group 0\nslot 3 racks -1 04", 2, 14,
     Range(Kind::NumberOutOfRange, NumberRole::Racks, 0, 255, "-1")},
    {"no rack count", "group 0\nslot 3 racks", 2, 13,
     Range(Kind::NumberMissing, NumberRole::Racks, 0, 255, "racks")},
    {"no weapon", "group 0\nslot 3 racks 3 # 04", 2, 15, {.What = Kind::NoWeapon}},
    {"code beyond the catalogue", "group 0\nslot 3 racks 3 CC", 2, 16,
     Found(Kind::NoSuchCode, "CC")},
    {"lower-case code beyond the catalogue", "group 0\nslot 3 racks 3 cc", 2, 16,
     Found(Kind::NoSuchCode, "cc")},
    {"id beyond 16 bits", "group 0\nslot 3 racks 3 id 32768", 2, 19,
     Range(Kind::NumberOutOfRange, NumberRole::Id, -32768, 32767, "32768")},
    {"id without number", "group 0\nslot 3 racks 3 id", 2, 18,
     Range(Kind::NumberMissing, NumberRole::Id, -32768, 32767, "id")},
    {"unknown name", "group 0\nslot 3 racks 3 ZX-1000", 2, 16, NoSuchName("ZX-1000")},
    {"name in another case", "group 0\nslot 3 racks 3 aim-9m", 2, 16,
     NoSuchName("aim-9m", {{"AIM-9M", {0x0C}}})},
    {"name two letters off", "group 0\nslot 3 racks 3 Stingr", 2, 16,
     NoSuchName("Stingr", {{"stinger", {0x2A}}})},
    {"letters swapped", "group 0\nslot 3 racks 3 MK-28", 2, 16,
     NoSuchName("MK-28", {{"MK-82", {0x05}}, {"MK-20", {0x50}}})},
    {"name near several", "group 0\nslot 3 racks 3 AGM-65Z", 2, 16,
     NoSuchName("AGM-65Z", {{"AGM-65B", {0x04}}, {"AGM-65A", {0x12}}, {"AGM-65D", {0x13}}})},
    {"name near a shared one", "group 0\nslot 3 racks 3 weapon racks", 2, 16,
     NoSuchName("weapon racks", {{"Weapon Rack", WeaponRacks}})},
    {"name cut short", "group 0\nslot 3 racks 3 gbu-12", 2, 16,
     NoSuchName("gbu-12", {{"GBU-15", {0xA5}}, {"GBU-12B/B", {0x44}}})},
    {"short name too far from any", "group 0\nslot 3 racks 3 ZQ7", 2, 16, NoSuchName("ZQ7")},
    {"name shared by nine",
     "group 0\nslot 3 racks 3 Weapon Rack",
     2,
     16,
     {.What = Kind::SharedName, .Found = "Weapon Rack", .Ids = WeaponRacks}},
    {"code and another name",
     "group 0\nslot 3 racks 3 04 AGM-65A",
     2,
     19,
     {.What = Kind::OtherName, .Found = "AGM-65A", .Id = 4}},
    {"name after an odd id",
     "group 0\nslot 3 racks 3 id 300 AGM-65B",
     2,
     23,
     {.What = Kind::NameOfOddId, .Id = 300}},
    {"NUL in a group line", std::string_view("group 1\0 pylons 2 8", 19), 1, 8,
     Found(Kind::ControlByte, std::string(1, '\0'))},
    {"escape sequence in a name", "group 0\nslot 3 racks 3 AGM\x1b[2J", 2, 19,
     Found(Kind::ControlByte, "\x1b")},
    {"bell before a comment", "group 0 \a# ring", 1, 9, Found(Kind::ControlByte, "\a")},
};

INSTANTIATE_TEST_SUITE_P(LoadoutText, TextRefusal, testing::ValuesIn(Refusals),
                         testsupport::ByName());

}  // namespace
