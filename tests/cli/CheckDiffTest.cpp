// SPDX-License-Identifier: GPL-3.0-or-later
// check and diff on real files: the findings, the differences, and their exit codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "loadout/LoadoutText.h"
#include "tests/cli/RunCli.h"
#include "tests/support/ParamName.h"
#include "tests/support/TempDir.h"
#include "tests/support/TempLoadFile.h"

namespace {

using clitest::RunCli;
using loadout::BlockSet;

// One slot for BlocksWith to set: the group and slot index, and the weapon id and rack count
// stored there.
struct SlotValue {
  int Group;
  int Slot;
  int Id;
  int Racks;
};

// Starts from a value-initialised BlockSet and sets only the listed slots. at() throws for a group
// or slot outside the arrays, so a mistyped case fails the test instead of writing past them. Ids
// are narrowed to int16 and racks to uint8, and both types hold every value used here, such as
// -32768 and 255.
BlockSet BlocksWith(std::initializer_list<SlotValue> slots) {
  BlockSet blocks{};
  for (const SlotValue& s : slots) {
    blocks.at(static_cast<std::size_t>(s.Group)).WeaponId.at(static_cast<std::size_t>(s.Slot)) =
        static_cast<std::int16_t>(s.Id);
    blocks.at(static_cast<std::size_t>(s.Group)).Racks.at(static_cast<std::size_t>(s.Slot)) =
        static_cast<std::uint8_t>(s.Racks);
  }
  return blocks;
}

struct CheckCase {
  const char* Name;
  BlockSet Blocks;
  std::string Findings;
};

class Check : public testing::TestWithParam<CheckCase> {};

// check must only read the file: its findings go to standard output one per line, the exit is 1
// when there is any finding and 0 when there is none, and the file's bytes stay as they were
// written.
TEST_P(Check, ListsEachFindingOnALine) {
  const testsupport::TempLoadFile file(1000, GetParam().Blocks, 5);
  const clitest::Run run = RunCli({"check", file.Path()});
  EXPECT_EQ(run.Out, GetParam().Findings);
  EXPECT_EQ(run.Exit, GetParam().Findings.empty() ? 0 : 1);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(file.Bytes(), file.Original());
}

// Duplicates are counted within a group only. Id 146, printed as its code 92 (0x92), sits in group
// 1 slots 2, 5 and 9, which gives two lines that both point back to slot 2; group 2 holding it as
// well gives none. A slot with several findings gets one line for each, as the last case shows.
const CheckCase CheckCases[] = {
    {"nothing to find", BlocksWith({{0, 0, 1, 3}, {1, 3, 203, 0}, {4, 31, 5, 1}}), ""},
    {"ids outside the catalogue", BlocksWith({{0, 2, -1, 3}, {3, 0, 204, 1}, {4, 7, -32768, 0}}),
     "group 0 (pylons 1 and 9) slot 2: id -1 is outside 0..203\n"
     "group 3 (pylons 4 and 6) slot 0: id 204 is outside 0..203\n"
     "group 4 (pylon 5) slot 7: id -32768 is outside 0..203\n"},
    {"an empty slot with racks", BlocksWith({{2, 9, 0, 1}}),
     "group 2 (pylons 3 and 7) slot 9: id 0 (empty) with a rack count of 1\n"},
    {"more than three racks", BlocksWith({{1, 0, 5, 4}, {1, 1, 6, 255}}),
     "group 1 (pylons 2 and 8) slot 0: rack count 4 is above 3\ngroup 1 (pylons 2 and 8) slot 1: "
     "rack count 255 is above 3\n"},
    {"a weapon twice in one group, not across groups",
     BlocksWith({{1, 2, 146, 3}, {1, 5, 146, 1}, {1, 9, 146, 0}, {2, 0, 146, 3}}),
     "group 1 (pylons 2 and 8) slot 5: 92 Weapon Rack is held twice, also in slot 2\n"
     "group 1 (pylons 2 and 8) slot 9: 92 Weapon Rack is held twice, also in slot 2\n"},
    {"several findings in one slot", BlocksWith({{0, 1, 300, 7}, {0, 4, 300, 0}, {0, 6, 0, 9}}),
     "group 0 (pylons 1 and 9) slot 1: id 300 is outside 0..203\n"
     "group 0 (pylons 1 and 9) slot 1: rack count 7 is above 3\n"
     "group 0 (pylons 1 and 9) slot 4: id 300 is outside 0..203\n"
     "group 0 (pylons 1 and 9) slot 4: id 300 is held twice, also in slot 1\n"
     "group 0 (pylons 1 and 9) slot 6: id 0 (empty) with a rack count of 9\n"
     "group 0 (pylons 1 and 9) slot 6: rack count 9 is above 3\n"},
};

INSTANTIATE_TEST_SUITE_P(Cli, Check, testing::ValuesIn(CheckCases), testsupport::ByName());

// One side of a comparison: a load data file, a load-out file, or a load-out on standard input.
struct Side {
  // Kind chooses which of the two fields below Place reads; the other one is left empty.
  enum Kind { LoadFile, LoadoutFile, StandardInput } Kind;
  BlockSet Blocks;      // for a load data file
  std::string Loadout;  // for a load-out
};

struct DiffCase {
  const char* Name;
  Side A;
  Side B;
  std::string Differences;
};

class Diff : public testing::TestWithParam<DiffCase> {};

// Returns the operand to pass for one side. For standard input this is "-" and nothing is written;
// otherwise it is the path of a new file in dir holding either the load-out text or the original
// bytes of a TempLoadFile built from Blocks. If the file cannot be opened, nothing is written but
// the path is still returned, so the run then fails on its error output.
std::string Place(const Side& side, const testsupport::TempDir& dir, const std::string& name) {
  if (side.Kind == Side::StandardInput) return "-";
  std::string path = dir.File(name);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::string bytes = side.Loadout;
  if (side.Kind == Side::LoadFile) {
    const testsupport::TempLoadFile load(1024, side.Blocks, 9);
    bytes.assign(load.Original().begin(), load.Original().end());
  }
  if (file) {
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  return path;
}

TEST_P(Diff, ListsWeaponsAddedRemovedAndReracked) {
  const DiffCase& c = GetParam();
  const testsupport::TempDir dir;
  const std::string a = Place(c.A, dir, "a");
  const std::string b = Place(c.B, dir, "b");
  clitest::RunOptions options;
  // No case puts both sides on standard input, so at most one of these sets Input; if both did,
  // B's text would win.
  if (c.A.Kind == Side::StandardInput) options.Input = c.A.Loadout;
  if (c.B.Kind == Side::StandardInput) options.Input = c.B.Loadout;
  const clitest::Run run = RunCli({"diff", a, b}, options);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Out, c.Differences);
  EXPECT_EQ(run.Exit, c.Differences.empty() ? 0 : 1);
}

// The earlier side of most cases: group 1 holds ids 4 and 5 with 3 racks each, and group 2 holds
// id 146 twice, with 1 and 2 racks; every other slot is empty.
const BlockSet Before = BlocksWith({{1, 0, 4, 3}, {1, 1, 5, 3}, {2, 0, 146, 1}, {2, 1, 146, 2}});

// Weapons are paired by id rather than by slot. In the standard-input case, group 2 has one 146
// with 1 rack against Before's two, so only the one with 2 racks is reported as added. Group 3's
// MK-82 is removed. Groups 0, 1 and 4, which the load-out does not name, produce no line.
const DiffCase DiffCases[] = {
    {"same file contents", {Side::LoadFile, Before, ""}, {Side::LoadFile, Before, ""}, ""},
    {"slot order alone is one line per group",
     {Side::LoadFile, Before, ""},
     {Side::LoadFile, BlocksWith({{1, 7, 5, 3}, {1, 3, 4, 3}, {2, 4, 146, 1}, {2, 9, 146, 2}}), ""},
     "group 1 (pylons 2 and 8): the same weapons in another slot order\n"
     "group 2 (pylons 3 and 7): the same weapons in another slot order\n"},
    {"an empty slot's rack count",
     {Side::LoadFile, Before, ""},
     {Side::LoadFile,
      BlocksWith({{1, 0, 4, 3}, {1, 1, 5, 3}, {2, 0, 146, 1}, {2, 1, 146, 2}, {3, 6, 0, 7}}), ""},
     "group 3 (pylons 4 and 6): changed empty slot 6, racks 0 -> 7\n"},
    {"an empty slot's rack count beside a weapon added",
     {Side::LoadoutFile, {}, "group 0\nslot 2 racks 9 id 0\n"},
     {Side::LoadoutFile, {}, "group 0\nslot 1 racks 3 04\n"},
     "group 0 (pylons 1 and 9): added 04 AGM-65B, racks 3\ngroup 0 (pylons 1 and 9): changed empty "
     "slot 2, racks 9 -> 0\n"},
    {"added, removed and reracked",
     {Side::LoadFile, Before, ""},
     {Side::LoadFile, BlocksWith({{1, 0, 4, 1}, {1, 2, 9, 3}, {2, 0, 146, 1}, {4, 0, -2, 200}}),
      ""},
     "group 1 (pylons 2 and 8): changed 04 AGM-65B, racks 3 -> 1\n"
     "group 1 (pylons 2 and 8): removed 05 MK-82, racks 3\n"
     "group 1 (pylons 2 and 8): added 09 AIM-54, racks 3\n"
     "group 2 (pylons 3 and 7): removed 92 Weapon Rack, racks 2\n"
     "group 4 (pylon 5): added id -2, racks 200\n"},
    {"a load data file against a load-out file",
     {Side::LoadFile, Before, ""},
     {Side::LoadoutFile, {}, "group 1\nslot 0 racks 3 04\nslot 1 racks 2 05\n"},
     "group 1 (pylons 2 and 8): changed 05 MK-82, racks 3 -> 2\n"},
    {"a load-out on standard input against a load data file",
     {Side::StandardInput, {}, "group 2\nslot 0 racks 1 92\ngroup 3\nslot 0 racks 3 MK-82\n"},
     {Side::LoadFile, Before, ""},
     "group 2 (pylons 3 and 7): added 92 Weapon Rack, racks 2\ngroup 3 (pylons 4 and 6): removed "
     "05 MK-82, racks 3\n"},
    {"a JSON load-out against a text one",
     {Side::LoadoutFile,
      {},
      R"({"format": "quorix-loadout", "version": 1, "groups": [{"group": 0, "slots": []}]})"},
     {Side::LoadoutFile, {}, "group 0\nslot 31 racks 0 CB\n"},
     "group 0 (pylons 1 and 9): added CB [blank... nothing?], racks 0\n"},
    {"groups that only one side names are not compared",
     {Side::LoadoutFile, {}, "group 0\nslot 0 racks 3 01\ngroup 1\n"},
     {Side::LoadoutFile, {}, "group 1\ngroup 2\nslot 0 racks 3 01\n"},
     ""},
};

INSTANTIATE_TEST_SUITE_P(Cli, Diff, testing::ValuesIn(DiffCases), testsupport::ByName());

TEST(Cli, DiffOfALoadoutThatDoesNotParseIsTrouble) {
  const testsupport::TempDir dir;
  const testsupport::TempLoadFile file(1024, Before, 9);
  const clitest::Run run =
      RunCli({"diff", file.Path(), "-"}, {.Input = "group 1\nslot 0 racks 3 XYZ\n"});
  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "<stdin>:2:16: no weapon is called \"XYZ\"\n");
}

}  // namespace
