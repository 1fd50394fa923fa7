// SPDX-License-Identifier: GPL-3.0-or-later
// What quorix-loadout says of each kind of mistake in a load-out, word for word, as scripts
// read it: "PATH:LINE:COLUMN: MESSAGE" from apply, exit 2, and the load data file untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/cli/RunCli.h"
#include "tests/support/ParamName.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/TempLoadFile.h"

namespace {

// One row of the table: Name becomes the test's name through ByName, Loadout must hold an "@", and
// only the first "@" counts, and Message is what follows the place on standard error, without the
// closing newline.
struct Mistake {
  const char* Name;
  std::string Loadout;  // "@" marks the place the message names; it is taken out before use
  std::string Message;
};

// "<stdin>:LINE:COLUMN: " for the "@" in `marked`, which is then taken out.
std::string PlaceOfMark(std::string& marked) {
  // The caller has to make sure an "@" is present, which the test asserts before calling, because
  // every step below uses this offset.
  const std::size_t at = marked.find('@');
  const std::size_t newline = marked.rfind('\n', at);
  const std::size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
  const auto line =
      1 + std::count(marked.begin(), marked.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  // The mark is taken out after the place is worked out, so the program never sees it. Nothing
  // before the mark moves, so the line and column still point at the same byte in the shortened
  // text.
  marked.erase(at, 1);
  // The name is "<stdin>" because the test passes "-" and feeds the load-out through standard
  // input.
  return "<stdin>:" + std::to_string(line) + ":" + std::to_string(at - lineStart + 1) + ": ";
}

// One fixture runs both tables below, the Text rows and the Json rows, with the same test body.
class MistakeWords : public testing::TestWithParam<Mistake> {};

// Each row has to be refused with exit 2, with exactly one line on standard error (place, then
// message) and nothing on standard output.
TEST_P(MistakeWords, AreTheProgramsOwn) {
  std::string loadout = GetParam().Loadout;
  ASSERT_NE(loadout.find('@'), std::string::npos) << "the row marks no place";
  const std::string place = PlaceOfMark(loadout);
  // Each row gets a fresh load data file, so a row that wrongly writes cannot change what the next
  // row starts from.
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(12), 6);

  const clitest::Run run = clitest::RunCli({"apply", file.Path(), "-"}, {.Input = loadout});

  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Err, place + GetParam().Message + "\n");
  EXPECT_EQ(run.Out, "");
  // Checking the bytes against the original shows that a refused load-out wrote nothing at all,
  // not even a partial write.
  EXPECT_EQ(file.Bytes(), file.Original());
}

// Wraps a JSON value for "groups" into a top-level object whose format and version are right, so
// only the part under test is wrong. Top("[]") gives {"format": "quorix-loadout", "version": 1,
// "groups": []}.
std::string Top(const std::string& groups) {
  return R"({"format": "quorix-loadout", "version": 1, "groups": )" + groups + "}";
}

// Builds one group, group 3 by default, whose slots array holds `slot`. Passing `group` lets a row
// move the "@" into the group's own members, as in OneSlot("", R"("group": @5)").
std::string OneSlot(const std::string& slot, const std::string& group = R"("group": 3)") {
  return Top("[{" + group + R"(, "slots": [)" + slot + "]}]");
}

// Rows in the line form. "@" before a word marks that word's start, as in "group @5". For a
// missing word, "@" sits right after the word before it, even when spaces and a comment follow, as
// in "racks 3@ # 04". Bytes that cannot be printed come back escaped, so '\a' reads as \x07.
const Mistake TextMistakes[] = {
    {"no group", "@# nothing\n",
     "no group is named; a load-out names each group with a line such as \"group 0\""},
    {"control byte", "group 0 @\a# ring",
     "unexpected control byte \\x07; a load-out is plain text"},
    {"not text", "group 0\n# @\xff\xfe",
     "unexpected \\xff, which is not text; a load-out is plain text in UTF-8, or in UTF-16 with a "
     "byte-order mark"},
    {"unknown line", "group 1\n  @weapon 4", "expected \"group\" or \"slot\", found \"weapon\""},
    {"no group number", "group@", "expected a group number from 0 to 4 after \"group\""},
    {"no slot number", "group 0\nslot@", "expected a slot number from 0 to 31 after \"slot\""},
    {"no rack count", "group 0\nslot 3 racks@",
     "expected a rack count from 0 to 255 after \"racks\""},
    {"no id", "group 0\nslot 3 racks 3 id@", "expected an id from -32768 to 32767 after \"id\""},
    {"group 5", "group @5", "expected a group number from 0 to 4, found \"5\""},
    {"slot 32", "group 0\nslot @32 racks 3 04",
     "expected a slot number from 0 to 31, found \"32\""},
    {"racks 256", "group 0\nslot 3 racks @256 04",
     "expected a rack count from 0 to 255, found \"256\""},
    {"id 32768", "group 0\nslot 3 racks 3 id @32768",
     "expected an id from -32768 to 32767, found \"32768\""},
    {"wrong pylons", "group 1  @pylons 3 7", "group 1 is pylons 2 8, not 3 7"},
    {"wrong pylon", "group 4  @pylons 4 6", "group 4 is pylon 5, not 4 6"},
    {"no pylons", "group 1 @pylons", "group 1 is pylons 2 8, not none"},
    {"no pylon", "group 4 @pylons", "group 4 is pylon 5, not none"},
    {"word after the group number", "group 4 @five", "unexpected \"five\" after the group number"},
    {"slot before group", "@slot 0 racks 3 04\ngroup 1",
     "a slot is listed before any \"group\" line"},
    {"no racks word", "group 0\nslot 3 @3 04", "expected \"racks\" after the slot number"},
    {"no weapon", "group 0\nslot 3 racks 3@ # 04",
     "expected a weapon after the rack count: its code, \"id\" and a number, or its name"},
    {"group twice", "group 1\ngroup 2\ngroup @1\n", "group 1 is named twice"},
    {"slot twice", "group 0\nslot 3 racks 3 04\nslot @3 racks 1 05",
     "slot 3 is listed twice in group 0"},
    {"no such code", "group 0\nslot 3 racks 3 @CC",
     "\"CC\" is no weapon code; codes run from 01 to CB"},
    {"no name near", "group 0\nslot 3 racks 3 @ZQ7", "no weapon is called \"ZQ7\""},
    {"one name near", "group 0\nslot 3 racks 3 @aim-9m",
     "no weapon is called \"aim-9m\"; did you mean \"AIM-9M\" (0C)?"},
    {"two names near", "group 0\nslot 3 racks 3 @MK-28",
     "no weapon is called \"MK-28\"; did you mean \"MK-82\" (05) or \"MK-20\" (50)?"},
    {"three names near", "group 0\nslot 3 racks 3 @AGM-65Z",
     "no weapon is called \"AGM-65Z\"; did you mean \"AGM-65B\" (04), \"AGM-65A\" (12) or "
     "\"AGM-65D\" (13)?"},
    {"a shared name near", "group 0\nslot 3 racks 3 @weapon racks",
     "no weapon is called \"weapon racks\"; did you mean \"Weapon Rack\" (92, B9, BE, BF, C0, C4, "
     "C5, C6, C7)?"},
    {"a shared name", "group 0\nslot 3 racks 3 @Weapon Rack",
     "\"Weapon Rack\" is the name of 9 weapons (92, B9, BE, BF, C0, C4, C5, C6, C7); give its "
     "code"},
    {"another weapon's name", "group 0\nslot 3 racks 3 04 @AGM-65A",
     "weapon 04 is \"AGM-65B\", not \"AGM-65A\""},
    {"a name for an odd id", "group 0\nslot 3 racks 3 id 300 @AGM-65B",
     "id 300 is no catalogue weapon, so it has no name"},
};

// Test names come from each row's Name through ByName.
INSTANTIATE_TEST_SUITE_P(Text, MistakeWords, testing::ValuesIn(TextMistakes),
                         testsupport::ByName());

// Rows in the JSON form, which the program picks when the text starts with "{". A syntax error is
// placed where reading stopped, such as the end of the input. Values found in the file are echoed
// as JSON: 5 bare, "3" quoted, and [3, 7] compacted to [3,7]. The expected pylons keep the spaced
// form [4, 6].
const Mistake JsonMistakes[] = {
    {"ends early", "{\"format\"@",
     "syntax error while parsing object separator - unexpected end of input; expected ':'"},
    {"syntax", "{\n  \"format\": 1,\n@}",
     "syntax error while parsing object key - unexpected '}'; expected string literal"},
    {"key twice", "{\"version\": 1,\n @\"version\": 1}",
     "key \"version\" is given twice in one object"},
    // A text whose first character is no "{" is read in the text form, so the top of a JSON
    // load-out is always an object here.
    {"unknown key", R"({"format": "quorix-loadout", "version": 1, "groups": [], @"x": 0})",
     "unknown key \"x\""},
    {"missing key", R"(@{"format": "quorix-loadout", "version": 1})",
     "the key \"groups\" is missing"},
    {"other format", R"({"format": @"x", "version": 1, "groups": []})",
     "expected the format \"quorix-loadout\", found \"x\""},
    {"other version", R"({"format": "quorix-loadout", "version": @2, "groups": []})",
     "expected version 1, found 2"},
    {"groups no array", Top("@{}"), "expected an array of groups"},
    {"no group", Top("@[]"), "no group is named"},
    {"group no object", Top("[@3]"), "expected a group object"},
    {"group 5", OneSlot("", R"("group": @5)"), "expected a group number from 0 to 4, found 5"},
    {"slot 32", OneSlot(R"({"slot": @32, "racks": 2, "id": 4})"),
     "expected a slot number from 0 to 31, found 32"},
    {"racks as text", OneSlot(R"({"slot": 5, "racks": @"3", "id": 4})"),
     "expected a rack count from 0 to 255, found \"3\""},
    {"fractional id", OneSlot(R"({"slot": 5, "racks": 2, "id": @4.5})"),
     "expected an id from -32768 to 32767, found 4.5"},
    {"wrong pylons", OneSlot("", R"("group": 3, "pylons": @[3, 7])"),
     "group 3 is pylons [4, 6], not [3,7]"},
    {"wrong pylon", OneSlot("", R"("group": 4, "pylons": @[4, 6])"),
     "group 4 is pylon [5], not [4,6]"},
    {"group twice", Top(R"([{"group": 1, "slots": []}, {"group": @1, "slots": []}])"),
     "group 1 is named twice"},
    {"slots no array", Top(R"([{"group": 3, "slots": @"none"}])"), "expected an array of slots"},
    {"slot no object", OneSlot("@5"), "expected a slot object"},
    {"slot twice",
     OneSlot(R"({"slot": 5, "racks": 2, "id": 4}, {"slot": @5, "racks": 1, "id": 5})"),
     "slot 5 is listed twice in group 3"},
    {"slot without weapon", OneSlot(R"(@{"slot": 5, "racks": 2})"),
     "a slot needs \"id\", \"code\" or \"weapon\""},
    {"code no string", OneSlot(R"({"slot": 5, "racks": 2, "code": @4})"),
     "expected a weapon code such as \"04\""},
    {"no such code", OneSlot(R"({"slot": 5, "racks": 2, "code": @"CC"})"),
     "\"CC\" is no weapon code; codes run from 01 to CB"},
    {"code and id disagree", OneSlot(R"({"slot": 5, "racks": 2, "id": 5, "code": @"04"})"),
     "code \"04\" is id 4, not 5"},
    {"name no string", OneSlot(R"({"slot": 5, "racks": 2, "weapon": @null})"),
     "expected a weapon name"},
    {"no such name", OneSlot(R"({"slot": 5, "racks": 2, "weapon": @"Stingr"})"),
     "no weapon is called \"Stingr\"; did you mean \"stinger\" (2A)?"},
    {"a shared name", OneSlot(R"({"slot": 5, "racks": 2, "weapon": @"300 Gal Tank"})"),
     "\"300 Gal Tank\" is the name of 2 weapons (48, B4); give its code"},
    {"another weapon's name",
     OneSlot(R"({"slot": 5, "racks": 2, "code": "04", "weapon": @"MK-82"})"),
     "weapon 04 is \"AGM-65B\", not \"MK-82\""},
    {"a name for an odd id", OneSlot(R"({"slot": 5, "racks": 2, "id": 300, "weapon": @"MK-82"})"),
     "id 300 is no catalogue weapon, so it has no name"},
};

// The same test body runs here, so a JSON mistake must also be reported as "<stdin>:LINE:COLUMN: "
// followed by its message.
INSTANTIATE_TEST_SUITE_P(Json, MistakeWords, testing::ValuesIn(JsonMistakes),
                         testsupport::ByName());

}  // namespace
