// SPDX-License-Identifier: GPL-3.0-or-later
// Both forms of a load-out: any block bytes come back byte for byte, and the reader of either
// form is chosen by the first non-blank character.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "loadout/LoadoutInput.h"
#include "loadout/LoadoutJson.h"
#include "loadout/LoadoutText.h"
#include "loadout/TextEncoding.h"
#include "tests/support/MistakePrint.h"
#include "tests/support/ParamName.h"
#include "tests/support/RandomBlocks.h"

namespace {

using loadout::BlockSet;

struct OddBlocks {
  const char* Name;
  std::function<BlockSet()> Make;
};

BlockSet Filled(
    const std::function<void(std::size_t g, std::size_t k, loadout::TPylonBlock&)>& fill) {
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

// UTF-16 as Windows writes it: each character of `text` (ASCII, or a code point given as
// \uXXXX by the caller's own encoding) as two bytes, after the byte-order mark.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xfe\xff" : "\xff\xfe";
  for (const char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

struct Encoding {
  const char* Name;
  std::string Bytes;
  // The place and bytes of a mistake, or none for a load-out that reads: group 2's slot 1
  // holds weapon 04 with 3 racks.
  int Line = 0;
  int Column = 0;
  loadout::LoadoutMistake::Kind What = loadout::LoadoutMistake::Kind::NoGroup;
  std::string Found = {};
};

const std::u16string TextLoadout = u"# Ракеты für Ü \U0001F680\r\ngroup 2\r\nslot 1 racks 3 04\r\n";
const std::u16string JsonLoadout =
    uR"({"format": "quorix-loadout", "version": 1, "groups": [{"group": 2, "slots": [)"
    uR"({"slot": 1, "racks": 3, "code": "04", "weapon": "AGM-65B"}]}]})";

using Kind = loadout::LoadoutMistake::Kind;

const Encoding Encodings[] = {
    {"UTF-8 as Notepad writes it", "\xef\xbb\xbfgroup 2\r\nslot 1 racks 3 04\r\n"},
    {"JSON in UTF-8 with its mark",
     std::string("\xef\xbb\xbf") + (R"({"format": "quorix-loadout", )"
                                    R"("version": 1, "groups": [{"group": )"
                                    R"(2, "slots": [{"slot": 1, "racks": )"
                                    R"(3, "id": 4}]}]})")},
    {"UTF-16 LE as PowerShell writes it", Utf16(TextLoadout, false)},
    {"UTF-16 BE", Utf16(TextLoadout, true)},
    {"JSON in UTF-16 LE", Utf16(JsonLoadout, false)},
    {"a Latin-1 byte", "group 2\n# caf\xe9\nslot 1 racks 3 04\n", 2, 6, Kind::NotText, "\xe9"},
    {"an overlong slash", "group 2 \xc0\xaf\n", 1, 9, Kind::NotText, "\xc0"},
    {"a byte after a BOM", "\xef\xbb\xbf\xff", 1, 1, Kind::NotText, "\xff"},
    {"a raw byte in JSON", "{\"format\": \"\xfe\"}", 1, 13, Kind::NotText, "\xfe"},
    {"UTF-16 with half a character", Utf16(u"group 2\n# \xd83d!", false), 2, 3, Kind::NotText,
     "\x3d\xd8"},
    {"UTF-16 with an odd byte at its end", Utf16(u"group 2\n#", false) + "x", 2, 2, Kind::NotText,
     "x"},
    // Without its mark, UTF-16 is not guessed at: its 0 bytes are what the reader finds.
    {"UTF-16 without its mark", Utf16(u"group 2", false).substr(2), 1, 2, Kind::ControlByte,
     std::string(1, '\0')},
};

class WindowsText : public testing::TestWithParam<Encoding> {};

TEST_P(WindowsText, ReadsAsTextOrNamesTheByte) {
  const Encoding& c = GetParam();
  const loadout::LoadoutParse parse = loadout::ReadLoadoutAnyForm(c.Bytes);
  if (c.Line == 0) {
    ASSERT_TRUE(parse.Ok()) << testsupport::Described(parse.Error);
    ASSERT_EQ(parse.Groups.size(), 1u);
    EXPECT_EQ(parse.Groups[0].Group, 2);
    EXPECT_EQ(parse.Groups[0].Block.WeaponId[1], 4);
    EXPECT_EQ(parse.Groups[0].Block.Racks[1], 3);
    return;
  }
  ASSERT_FALSE(parse.Ok());
  EXPECT_EQ(parse.Error->Line, c.Line);
  EXPECT_EQ(parse.Error->Column, c.Column);
  EXPECT_EQ(parse.Error->Mistake.What, c.What);
  EXPECT_EQ(parse.Error->Mistake.Found, c.Found);
}

INSTANTIATE_TEST_SUITE_P(LoadoutForms, WindowsText, testing::ValuesIn(Encodings),
                         testsupport::ByName());

// Every well-formed character and nothing else, as the Unicode standard's table 3-7 has them.
TEST(LoadoutForms, Utf8CharactersAreTheWellFormedOnes) {
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"a", 1},
      {"\xc3\xa9", 2},
      {"\xe2\x80\x94", 3},
      {"\xf0\x9f\x9a\x80", 4},
      {"\x80", 0},
      {"\xc1\xbf", 0},
      {"\xe0\x9f\xbf", 0},
      {"\xed\xa0\x80", 0},
      {"\xf4\x90\x80\x80", 0},
      {"\xf5\x80\x80\x80", 0},
      {"\xe2\x80", 0},
      {"\xc3(", 0},
  };
  for (const auto& [text, length] : cases)
    EXPECT_EQ(loadout::Utf8CharacterAt(text, 0), length) << testing::PrintToString(text);
}

}  // namespace
