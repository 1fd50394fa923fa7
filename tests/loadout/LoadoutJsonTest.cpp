// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON form: the fixed shape of a dump, the ways apply may name a slot's weapon, and
// where and why a JSON load-out is refused, syntax and content alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "loadout/LoadoutJson.h"
#include "tests/support/ParamName.h"

namespace {

using loadout::ReadLoadoutJson;

TEST(LoadoutJson, DumpHasTheFixedShape) {
  loadout::BlockSet blocks{};
  blocks[1].WeaponId[0] = 4;
  blocks[1].Racks[0] = 3;
  blocks[1].WeaponId[2] = -2;
  blocks[1].Racks[2] = 255;
  blocks[4].WeaponId[31] = 203;
  blocks[4].Racks[31] = 1;
  EXPECT_EQ(loadout::LoadoutJson(loadout::GroupsOf(blocks)),
            R"({
  "format": "quorix-loadout",
  "version": 1,
  "groups": [
    {"group": 0, "pylons": [1, 9], "slots": []},
    {"group": 1, "pylons": [2, 8], "slots": [
      {"slot": 0, "id": 4, "racks": 3, "code": "04", "weapon": "AGM-65B"},
      {"slot": 2, "id": -2, "racks": 255}
    ]},
    {"group": 2, "pylons": [3, 7], "slots": []},
    {"group": 3, "pylons": [4, 6], "slots": []},
    {"group": 4, "pylons": [5], "slots": [
      {"slot": 31, "id": 203, "racks": 1, "code": "CB", "weapon": "[blank... nothing?]"}
    ]}
  ]
}
)");
}

std::string OneSlot(const std::string& slot, const std::string& group = "\"group\": 3") {
  return R"({"format": "quorix-loadout", "version": 1, "groups": [{)" + group + R"(, "slots": [)" +
         slot + "]}]}";
}

struct Naming {
  const char* Slot;
  int Id;
};

class JsonWeapon : public testing::TestWithParam<Naming> {};

TEST_P(JsonWeapon, NamesTheWeapon) {
  const loadout::LoadoutParse parse = ReadLoadoutJson(OneSlot(GetParam().Slot));
  ASSERT_TRUE(parse.Ok()) << parse.Error->Message;
  ASSERT_EQ(parse.Groups.size(), 1u);
  EXPECT_EQ(parse.Groups[0].Group, 3);
  EXPECT_EQ(parse.Groups[0].Block.WeaponId[5], GetParam().Id);
  EXPECT_EQ(parse.Groups[0].Block.Racks[5], 2);
}

INSTANTIATE_TEST_SUITE_P(
    LoadoutJson, JsonWeapon,
    testing::Values(Naming{R"({"slot": 5, "racks": 2, "id": 4})", 4},
                    Naming{R"({"slot": 5, "racks": 2, "code": "04"})", 4},
                    Naming{R"({"slot": 5, "racks": 2, "weapon": "AGM-65B"})", 4},
                    Naming{R"({"weapon": "AGM-65B", "code": "04", "id": 4, "racks": 2, "slot": 5})",
                           4},
                    Naming{R"({"slot": 5, "racks": 2, "id": 146, "weapon": "Weapon Rack"})", 146},
                    Naming{R"({"slot": 5, "racks": 2, "id": -32768})", -32768},
                    Naming{R"({"slot": 5, "racks": 2, "id": 0})", 0}));

TEST(LoadoutJson, PylonsMayBeGivenOrLeftOut) {
  EXPECT_TRUE(ReadLoadoutJson(OneSlot("", R"("group": 4, "pylons": [5])")).Ok());
  EXPECT_TRUE(ReadLoadoutJson(OneSlot("", R"("group": 0)")).Ok());
}

struct Refusal {
  const char* Name;
  std::string Json;  // "@" marks where the error must be placed; it is taken out before reading
  const char* Message;
};

/** line and column from 1 of the "@" in `marked`, which is then taken out */
std::pair<int, int> TakeMark(std::string& marked) {
  const std::size_t at = marked.find('@');
  const std::size_t newline = marked.rfind('\n', at);
  const std::size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
  const auto line =
      std::count(marked.begin(), marked.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  marked.erase(at, 1);
  return {1 + static_cast<int>(line), static_cast<int>(at - lineStart) + 1};
}

class JsonRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(JsonRefusal, SaysWhereAndWhy) {
  std::string json = GetParam().Json;
  const auto [line, column] = TakeMark(json);
  const loadout::LoadoutParse parse = ReadLoadoutJson(json);
  ASSERT_FALSE(parse.Ok());
  EXPECT_TRUE(parse.Groups.empty());
  EXPECT_EQ(parse.Error->Message, GetParam().Message);
  EXPECT_EQ(parse.Error->Line, line);
  EXPECT_EQ(parse.Error->Column, column);
}

const Refusal Refusals[] = {
    {"unfinished", "{\"format\"@",
     "syntax error while parsing object separator - unexpected end of input; expected ':'"},
    {"trailing comma", "{\n  \"format\": 1,\n@}",
     "syntax error while parsing object key - unexpected '}'; expected string literal"},
    {"not an object", "@[1]", "expected an object with \"format\", \"version\" and \"groups\""},
    {"duplicate key", "{\"version\": 1,\n @\"version\": 1}",
     "key \"version\" is given twice in one object"},
    {"unknown top key", R"({"format": "quorix-loadout", "version": 1, "groups": [], @"x": 0})",
     "unknown key \"x\""},
    {"missing groups", R"(@{"format": "quorix-loadout", "version": 1})",
     "the key \"groups\" is missing"},
    {"other format", R"({"format": @"x", "version": 1, "groups": []})",
     "expected the format \"quorix-loadout\", found \"x\""},
    {"version 2", R"({"format": "quorix-loadout", "version": @2, "groups": []})",
     "expected version 1, found 2"},
    {"no group", R"({"format": "quorix-loadout", "version": 1, "groups": @[]})",
     "no group is named"},
    {"group 5", OneSlot("", R"("group": @5)"), "expected a group number from 0 to 4, found 5"},
    {"group twice",
     "{\"format\": \"quorix-loadout\", \"version\": 1, \"groups\": [\n"
     "  {\"group\": 1, \"slots\": []},\n  {\"group\": @1, \"slots\": []}]}",
     "group 1 is named twice"},
    {"wrong pylons", OneSlot("", R"("group": 3, "pylons": @[3, 7])"),
     "group 3 is pylons [4, 6], not [3,7]"},
    {"missing slots", R"({"format": "quorix-loadout", "version": 1, "groups": [@{"group": 3}]})",
     "the key \"slots\" is missing"},
    {"unknown slot key", OneSlot(R"({"slot": 5, "racks": 2, "id": 4, @"rack": 1})"),
     "unknown key \"rack\""},
    {"slot without weapon", OneSlot(R"(@{"slot": 5, "racks": 2})"),
     "a slot needs \"id\", \"code\" or \"weapon\""},
    {"slot without racks", OneSlot(R"(@{"slot": 5, "id": 2})"), "the key \"racks\" is missing"},
    {"slot 32", OneSlot(R"({"slot": @32, "racks": 2, "id": 4})"),
     "expected a slot number from 0 to 31, found 32"},
    {"slot twice",
     OneSlot(R"({"slot": 5, "racks": 2, "id": 4}, {"slot": @5, "racks": 1, "id": 5})"),
     "slot 5 is listed twice in group 3"},
    {"racks 256", OneSlot(R"({"slot": 5, "racks": @256, "id": 4})"),
     "expected a rack count from 0 to 255, found 256"},
    {"racks as text", OneSlot(R"({"slot": 5, "racks": @"3", "id": 4})"),
     "expected a rack count from 0 to 255, found \"3\""},
    {"id beyond 16 bits", OneSlot(R"({"slot": 5, "racks": 2, "id": @-32769})"),
     "expected an id from -32768 to 32767, found -32769"},
    {"fractional id", OneSlot(R"({"slot": 5, "racks": 2, "id": @4.5})"),
     "expected an id from -32768 to 32767, found 4.5"},
    {"huge id", OneSlot(R"({"slot": 5, "racks": 2, "id": @18446744073709551615})"),
     "expected an id from -32768 to 32767, found 18446744073709551615"},
    {"unknown code", OneSlot(R"({"slot": 5, "racks": 2, "code": @"CC"})"),
     "\"CC\" is no weapon code; codes run from 01 to CB"},
    {"code and id disagree", OneSlot(R"({"slot": 5, "racks": 2, "id": 5, "code": @"04"})"),
     "code \"04\" is id 4, not 5"},
    {"name shared by two", OneSlot(R"({"slot": 5, "racks": 2, "weapon": @"300 Gal Tank"})"),
     "\"300 Gal Tank\" is the name of 2 weapons (48, B4); give its code"},
    {"name and code disagree",
     OneSlot(R"({"slot": 5, "racks": 2, "code": "04", "weapon": @"MK-82"})"),
     "weapon 04 is \"AGM-65B\", not \"MK-82\""},
    {"name after an odd id", OneSlot(R"({"slot": 5, "racks": 2, "id": 300, "weapon": @"MK-82"})"),
     "id 300 is no catalogue weapon, so it has no name"},
    {"ill-formed UTF-8", "{\"format\": \"@\xff\"}",
     "syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: "
     "'\"\xff'"},
};

INSTANTIATE_TEST_SUITE_P(LoadoutJson, JsonRefusal, testing::ValuesIn(Refusals),
                         testsupport::ByName());

}  // namespace
