// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON form: the fixed shape of a dump, the ways apply may name a slot's weapon, and
// where and why a JSON load-out is refused, syntax and content alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "loadout/LoadoutJson.h"
#include "tests/support/MistakePrint.h"
#include "tests/support/ParamName.h"

namespace {

using loadout::LoadoutMistake;
using loadout::NumberRole;
using loadout::ReadLoadoutJson;
using Kind = loadout::LoadoutMistake::Kind;

// Every group is listed, empty ones with "slots": [], each with its pylon pair and group 4 with
// only [5]. Slots left at id 0 and racks 0 are left out. A catalogue id also gets its code and
// weapon name: code 04 for 4 and CB for 203, that is 0xCB. Id -2 gets only id and racks, and racks
// 255 are written as they are.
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

// Wraps the caller's slot objects in a full document with one group. The group argument replaces
// all the text before "slots", so a case can change the group number or add pylons. An empty slot
// gives an empty slots array.
std::string OneSlot(const std::string& slot, const std::string& group = "\"group\": 3") {
  return R"({"format": "quorix-loadout", "version": 1, "groups": [{)" + group + R"(, "slots": [)" +
         slot + "]}]}";
}

// Slot is the JSON text of one slot object; Id is the weapon id it must read as.
struct Naming {
  const char* Slot;
  int Id;
};

class JsonWeapon : public testing::TestWithParam<Naming> {};

// Every case uses group 3, slot 5 and 2 racks, so only the way the weapon is named varies. The
// parse must give exactly that one group.
TEST_P(JsonWeapon, NamesTheWeapon) {
  const loadout::LoadoutParse parse = ReadLoadoutJson(OneSlot(GetParam().Slot));
  ASSERT_TRUE(parse.Ok()) << testsupport::Described(parse.Error);
  ASSERT_EQ(parse.Groups.size(), 1u);
  EXPECT_EQ(parse.Groups[0].Group, 3);
  EXPECT_EQ(parse.Groups[0].Block.WeaponId[5], GetParam().Id);
  EXPECT_EQ(parse.Groups[0].Block.Racks[5], 2);
}

// A weapon may be named by id, code or name alone, or by all three in any key order when they
// agree. An id may also come with a name that many ids share, as Weapon Rack does at 146. Ids off
// the catalogue, such as -32768 and 0, are kept as given when named by id.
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

// pylons is optional; when given, it must match the group's own pylons, as [5] does for group 4.
TEST(LoadoutJson, PylonsMayBeGivenOrLeftOut) {
  EXPECT_TRUE(ReadLoadoutJson(OneSlot("", R"("group": 4, "pylons": [5])")).Ok());
  EXPECT_TRUE(ReadLoadoutJson(OneSlot("", R"("group": 0)")).Ok());
}

struct Refusal {
  const char* Name;
  // Mistake is compared whole, so every field the case leaves at its default must also be default
  // in the error.
  std::string Json;  // "@" marks where the error must be placed; it is taken out before reading
  LoadoutMistake Mistake;
};

/** line and column from 1 of the "@" in `marked`, which is then taken out */
std::pair<int, int> TakeMark(std::string& marked) {
  const std::size_t at = marked.find('@');
  // Searching back from the mark finds the newline ending the line before it, or npos when the
  // mark is on the first line, which makes the line start 0.
  const std::size_t newline = marked.rfind('\n', at);
  const std::size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
  const auto line =
      std::count(marked.begin(), marked.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  // Removed only after both positions are taken, since the error must point at the byte that
  // follows the mark.
  marked.erase(at, 1);
  return {1 + static_cast<int>(line), static_cast<int>(at - lineStart) + 1};
}

class JsonRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(JsonRefusal, SaysWhereAndWhat) {
  std::string json = GetParam().Json;
  const auto [line, column] = TakeMark(json);
  const loadout::LoadoutParse parse = ReadLoadoutJson(json);
  ASSERT_FALSE(parse.Ok());
  // A refused parse gives no groups at all, even when groups before the fault were well formed, as
  // in the group twice case.
  EXPECT_TRUE(parse.Groups.empty());
  EXPECT_EQ(parse.Error->Mistake, GetParam().Mistake);
  EXPECT_EQ(parse.Error->Line, line);
  EXPECT_EQ(parse.Error->Column, column);
}

// Builds a mistake that carries only a kind and the offending text, with every other field at its
// default.
LoadoutMistake Found(Kind kind, std::string found) {
  return {.What = kind, .Found = std::move(found)};
}

// Used for numbers out of bounds and for values of the wrong kind. The string "3" for racks, the
// fraction 4.5 and a 20-digit integer for id all give JsonNumberOutOfRange with that role's
// bounds, and Found holds the value as JSON text.
LoadoutMistake Range(NumberRole number, int low, int high, const char* found) {
  return {.What = Kind::JsonNumberOutOfRange,
          .Found = found,
          .Number = number,
          .Low = low,
          .High = high};
}

// ParserWords holds the JSON parser's own message, and Found holds the character it stopped at.
LoadoutMistake Syntax(const char* found, const char* words) {
  return {.What = Kind::JsonSyntax, .Found = found, .ParserWords = words};
}

// Found quotes JSON values as they stand, such as "\"x\"" for the format and "\"3\"" for racks. It
// gives keys, codes and names bare, and shows pylons compacted as [3,7]. The mark sits on the
// faulty key or value, or on the object's opening brace when a key is missing.
const Refusal Refusals[] = {
    {"unfinished",
     "{\"format\"@",
     {.What = Kind::JsonEndsEarly,
      .ParserWords =
          "syntax error while parsing object separator - unexpected end of input; expected ':'"}},
    {"trailing comma", "{\n  \"format\": 1,\n@}",
     Syntax("}",
            "syntax error while parsing object key - unexpected '}'; expected string literal")},
    {"a bare word", "{\"format\": tru@}",
     Syntax("}",
            "syntax error while parsing value - invalid literal; last read: '\"format\": "
            "tru}'")},
    // The parser shows only the first byte of a character it does not take.
    {"a character of two bytes", "{\"format\": @\u00e9}",
     Syntax("\u00e9",
            "syntax error while parsing value - invalid literal; last read: '\"format\": "
            "\xc3'")},
    {"not an object", "@[1]", {.What = Kind::NotAnObject}},
    {"duplicate key", "{\"version\": 1,\n @\"version\": 1}", Found(Kind::KeyTwice, "version")},
    {"unknown top key", R"({"format": "quorix-loadout", "version": 1, "groups": [], @"x": 0})",
     Found(Kind::UnknownKey, "x")},
    {"missing groups", R"(@{"format": "quorix-loadout", "version": 1})",
     Found(Kind::MissingKey, "groups")},
    {"other format", R"({"format": @"x", "version": 1, "groups": []})",
     Found(Kind::OtherFormat, "\"x\"")},
    {"version 2", R"({"format": "quorix-loadout", "version": @2, "groups": []})",
     Found(Kind::OtherVersion, "2")},
    {"groups no array",
     R"({"format": "quorix-loadout", "version": 1, "groups": @{}})",
     {.What = Kind::GroupsNotArray}},
    {"no group",
     R"({"format": "quorix-loadout", "version": 1, "groups": @[]})",
     {.What = Kind::NoGroupInArray}},
    {"group no object",
     R"({"format": "quorix-loadout", "version": 1, "groups": [@3]})",
     {.What = Kind::GroupNotObject}},
    {"group 5", OneSlot("", R"("group": @5)"), Range(NumberRole::Group, 0, 4, "5")},
    {"group twice",
     "{\"format\": \"quorix-loadout\", \"version\": 1, \"groups\": [\n"
     "  {\"group\": 1, \"slots\": []},\n  {\"group\": @1, \"slots\": []}]}",
     {.What = Kind::GroupTwice, .Group = 1}},
    {"wrong pylons",
     OneSlot("", R"("group": 3, "pylons": @[3, 7])"),
     {.What = Kind::JsonWrongPylons, .Found = "[3,7]", .Group = 3}},
    {"missing slots", R"({"format": "quorix-loadout", "version": 1, "groups": [@{"group": 3}]})",
     Found(Kind::MissingKey, "slots")},
    {"slots no array",
     R"({"format": "quorix-loadout", "version": 1, "groups": [{"group": 3, "slots": @"none"}]})",
     {.What = Kind::SlotsNotArray}},
    {"slot no object", OneSlot("@5"), {.What = Kind::SlotNotObject}},
    {"unknown slot key", OneSlot(R"({"slot": 5, "racks": 2, "id": 4, @"rack": 1})"),
     Found(Kind::UnknownKey, "rack")},
    {"slot without weapon",
     OneSlot(R"(@{"slot": 5, "racks": 2})"),
     {.What = Kind::SlotWithoutWeapon}},
    {"slot without racks", OneSlot(R"(@{"slot": 5, "id": 2})"), Found(Kind::MissingKey, "racks")},
    {"slot 32", OneSlot(R"({"slot": @32, "racks": 2, "id": 4})"),
     Range(NumberRole::Slot, 0, 31, "32")},
    {"slot twice",
     OneSlot(R"({"slot": 5, "racks": 2, "id": 4}, {"slot": @5, "racks": 1, "id": 5})"),
     {.What = Kind::SlotTwice, .Group = 3, .Slot = 5}},
    {"racks 256", OneSlot(R"({"slot": 5, "racks": @256, "id": 4})"),
     Range(NumberRole::Racks, 0, 255, "256")},
    {"racks as text", OneSlot(R"({"slot": 5, "racks": @"3", "id": 4})"),
     Range(NumberRole::Racks, 0, 255, "\"3\"")},
    {"id beyond 16 bits", OneSlot(R"({"slot": 5, "racks": 2, "id": @-32769})"),
     Range(NumberRole::Id, -32768, 32767, "-32769")},
    {"fractional id", OneSlot(R"({"slot": 5, "racks": 2, "id": @4.5})"),
     Range(NumberRole::Id, -32768, 32767, "4.5")},
    {"huge id", OneSlot(R"({"slot": 5, "racks": 2, "id": @18446744073709551615})"),
     Range(NumberRole::Id, -32768, 32767, "18446744073709551615")},
    {"unknown code", OneSlot(R"({"slot": 5, "racks": 2, "code": @"CC"})"),
     Found(Kind::NoSuchCode, "CC")},
    {"code no string",
     OneSlot(R"({"slot": 5, "racks": 2, "code": @4})"),
     {.What = Kind::CodeNotText}},
    {"code and id disagree",
     OneSlot(R"({"slot": 5, "racks": 2, "id": 5, "code": @"04"})"),
     {.What = Kind::CodeNotId, .Found = "\"04\"", .Id = 4, .GivenId = 5}},
    {"name no string",
     OneSlot(R"({"slot": 5, "racks": 2, "weapon": @null})"),
     {.What = Kind::NameNotText}},
    {"name shared by two",
     OneSlot(R"({"slot": 5, "racks": 2, "weapon": @"300 Gal Tank"})"),
     {.What = Kind::SharedName, .Found = "300 Gal Tank", .Ids = {0x48, 0xB4}}},
    {"unknown name",
     OneSlot(R"({"slot": 5, "racks": 2, "weapon": @"MK-28"})"),
     {.What = Kind::NoSuchName, .Found = "MK-28", .Near = {{"MK-82", {0x05}}, {"MK-20", {0x50}}}}},
    {"name and code disagree",
     OneSlot(R"({"slot": 5, "racks": 2, "code": "04", "weapon": @"MK-82"})"),
     {.What = Kind::OtherName, .Found = "MK-82", .Id = 4}},
    {"name after an odd id",
     OneSlot(R"({"slot": 5, "racks": 2, "id": 300, "weapon": @"MK-82"})"),
     {.What = Kind::NameOfOddId, .Id = 300}},
    {"ill-formed UTF-8", "{\"format\": \"@\xff\"}",
     Syntax("\xff",
            "syntax error while parsing value - invalid string: ill-formed UTF-8 byte; "
            "last read: '\"\xff'")},
};

// Each instance is named after its Name, so a failure names the refusal that broke.
INSTANTIATE_TEST_SUITE_P(LoadoutJson, JsonRefusal, testing::ValuesIn(Refusals),
                         testsupport::ByName());

}  // namespace
