// SPDX-License-Identifier: GPL-3.0-or-later
// dump and apply on real files: odd blocks dumped and applied back byte for byte in both forms,
// what apply changes and what it keeps, and every refusal: exit 2, a message with its place,
// the file untouched and no backup made.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "loadout/Backup.h"
#include "loadout/LoadoutJson.h"
#include "loadout/LoadoutText.h"
#include "tests/cli/RunCli.h"
#include "tests/support/FolderContents.h"
#include "tests/support/ParamName.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/TempDir.h"
#include "tests/support/TempLoadFile.h"

namespace {

using clitest::RunCli;
using loadout::BlockSet;

// Asks only whether the path exists, through access with F_OK; a missing file and a path whose
// folder cannot be searched both give false.
bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// Fills every slot of every group with a cycle of ids: the int16 limits, -1, 0, and 203 and 204 on
// either side of the top of the 0..203 range that check reports. Because the index is (g + k) % 8,
// each group starts the cycle one entry later. Rack counts run over the whole byte; for g = 1, k =
// 2 the count is (37 + 22) % 256 = 59.
BlockSet ExtremeBlocks() {
  BlockSet blocks{};
  for (std::size_t g = 0; g < blocks.size(); ++g) {
    for (std::size_t k = 0; k < loadout::SlotCount; ++k) {
      static constexpr std::int16_t Ids[] = {-32768, -1, 0, 204, 32767, 203, 146, 146};
      blocks[g].WeaponId[k] = Ids[(g + k) % 8];
      blocks[g].Racks[k] = static_cast<std::uint8_t>((g * 37 + k * 11) % 256);
    }
  }
  blocks[3] = {};  // an empty group must empty the group it is applied to
  return blocks;
}

// One round trip. Json picks the --json form of dump, and apply must read that form back as well
// as the text form.
struct RoundTripCase {
  const char* Name;
  BlockSet Blocks;
  bool Json;
};

class RoundTrip : public testing::TestWithParam<RoundTripCase> {};

// The source is 900 bytes and the target 2000, so the blocks have to land in the same place in
// files of different sizes.
TEST_P(RoundTrip, DumpAppliedToAnotherFileGivesItTheSameBlocks) {
  const RoundTripCase& c = GetParam();
  const testsupport::TempLoadFile source(900, c.Blocks, 1);
  const testsupport::TempLoadFile target(2000, testsupport::RandomBlocks(77), 2);
  std::vector<std::string> dump{"dump", source.Path()};
  // Puts the option right after the command, giving dump --json PATH.
  if (c.Json) dump.insert(dump.begin() + 1, "--json");

  const clitest::Run dumped = RunCli(dump);
  ASSERT_EQ(dumped.Exit, 0) << dumped.Err;
  // Dump's output must equal the library's own rendering of the same groups, so the command and
  // the library cannot drift apart.
  EXPECT_EQ(dumped.Out, c.Json ? loadout::LoadoutJson(loadout::GroupsOf(c.Blocks))
                               : loadout::LoadoutText(loadout::GroupsOf(c.Blocks)));
  // The operand "-" makes apply read the load-out from standard input, which is fed dump's output
  // unchanged.
  const clitest::Run applied = RunCli({"apply", target.Path(), "-"}, {.Input = dumped.Out});

  EXPECT_EQ(applied.Exit, 0) << applied.Err;
  EXPECT_EQ(applied.Out, "");
  // Whatever check finds in the blocks is kept, and was told as a warning, line for line.
  const clitest::Run checked = RunCli({"check", target.Path()});
  std::string warnings;
  // Builds apply's expected standard error from check's output. Each line, newline included, gets
  // the program name, the target path and "warning: " in front, so check's "a\nb\n" becomes two
  // warning lines.
  for (std::size_t from = 0; from < checked.Out.size();) {
    const std::size_t end = checked.Out.find('\n', from) + 1;
    warnings +=
        "quorix-loadout: " + target.Path() + ": warning: " + checked.Out.substr(from, end - from);
    from = end;
  }
  // Compares with EXPECT_TRUE so that a failure prints only the first 400 characters of what apply
  // said.
  EXPECT_TRUE(applied.Err == warnings) << "apply said:\n" << applied.Err.substr(0, 400);
  // Every group must now equal the source's block, including the empty group 3 of the extreme
  // cases, which must have emptied the target's random group.
  for (int g = 0; g < loadout::GroupCount; ++g)
    EXPECT_EQ(target.BlockAt(g), c.Blocks[static_cast<std::size_t>(g)]) << "group " << g;
  // Bytes outside the blocks are the target's own and must survive the apply.
  EXPECT_TRUE(target.OutsideBlocksUnchanged()) << target.OutsideBlocksChanges();
  // Dump only reads: the source keeps every byte.
  EXPECT_EQ(source.Bytes(), source.Original());
  // The first save keeps the original beside the file.
  EXPECT_EQ(testsupport::FileBytes(loadout::BackupPath(target.Path())), target.Original());
}

// Each Name becomes the test's name through ByName, so the names must be unique.
const RoundTripCase RoundTrips[] = {
    {"extreme_text", ExtremeBlocks(), false},
    {"extreme_json", ExtremeBlocks(), true},
    {"random_text", testsupport::RandomBlocks(5), false},
    {"random_json", testsupport::RandomBlocks(6), true},
    {"empty_text", BlockSet{}, false},
};

INSTANTIATE_TEST_SUITE_P(Cli, RoundTrip, testing::ValuesIn(RoundTrips), testsupport::ByName());

// A load-out replaces each group it names as a whole, and leaves unnamed groups alone.
TEST(Cli, ApplyReplacesTheNamedGroupsWholeAndKeepsTheOthers) {
  const BlockSet blocks = testsupport::RandomBlocks(8);
  const testsupport::TempLoadFile file(1000, blocks, 3);
  const testsupport::TempDir dir;
  const std::string loadout = dir.File("loadout.txt");
  ASSERT_TRUE(
      testsupport::StoreFile(loadout, "# two groups\ngroup 3\n  slot 4 racks 2 MK-82\ngroup 0\n"));

  const clitest::Run run = RunCli({"apply", file.Path(), loadout});

  EXPECT_EQ(run.Exit, 0) << run.Err;
  // Groups 1, 2 and 4 keep their random blocks. Group 3 loses all its old slots except the one
  // given: slot 4 holds id 5, the code the dry-run output in these tests shows as 05 MK-82.
  BlockSet expected = blocks;
  expected[0] = {};
  expected[3] = {};
  expected[3].WeaponId[4] = 5;
  expected[3].Racks[4] = 2;
  for (int g = 0; g < loadout::GroupCount; ++g)
    EXPECT_EQ(file.BlockAt(g), expected[static_cast<std::size_t>(g)]) << "group " << g;
  EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
}

// Its blocks go again, unchanged, since an earlier run's failed sync may have left them in the
// cache only; no byte changes and no backup is made, as nothing differs from the original.
TEST(Cli, ApplyOfWhatTheFileHoldsChangesNoByte) {
  const testsupport::TempLoadFile file(1000, testsupport::RandomBlocks(9), 3);
  const clitest::Run dumped = RunCli({"dump", file.Path()});

  const clitest::Run run = RunCli({"apply", file.Path(), "-"}, {.Input = dumped.Out});

  EXPECT_EQ(run.Exit, 0) << run.Err;
  EXPECT_EQ(file.Bytes(), file.Original());
  // The file's path decides where its backup would be; nothing may have been made there.
  EXPECT_FALSE(Exists(loadout::BackupPath(file.Path())));
}

// A refusal of apply: the load-out (a file unless on standard input) and what is said.
struct Refusal {
  const char* Name;
  std::string Loadout;
  bool OnStandardInput;
  std::string Message;  // "LOADOUT" stands for the load-out's path
};

class ApplyRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(ApplyRefusal, ChangesNothing) {
  const Refusal& r = GetParam();
  const testsupport::TempLoadFile file(1000, testsupport::RandomBlocks(10), 4);
  const testsupport::TempDir dir;
  // The name has a space in it, so a path with a space must reach the message unchanged.
  const std::string loadout = dir.File("load out.txt");
  // When the load-out comes on standard input, no file is stored; the || skips StoreFile.
  ASSERT_TRUE(r.OnStandardInput || testsupport::StoreFile(loadout, r.Loadout));
  clitest::RunOptions options;
  if (r.OnStandardInput) options.Input = r.Loadout;

  const clitest::Run run =
      RunCli({"apply", file.Path(), r.OnStandardInput ? "-" : loadout}, options);

  std::string message = r.Message;
  // Only the first "LOADOUT" is replaced; 7 is the length of that mark.
  if (const std::size_t at = message.find("LOADOUT"); at != std::string::npos)
    message.replace(at, 7, loadout);
  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Err, message + "\n");
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(file.Bytes(), file.Original());
  // The folder may hold only the load data file: no backup and nothing left over from a save. The
  // load-out lives in another folder.
  EXPECT_EQ(testsupport::FolderEntries(file.Directory()), std::vector<std::string>{"quorix4.wld"});
}

const Refusal Refusals[] = {
    {"text that does not parse", "group 1\n  slot 3 racks 3 05\n  slot 40 racks 1 06\n", false,
     "LOADOUT:3:8: expected a slot number from 0 to 31, found \"40\""},
    {"text on standard input", "group 9\n", true,
     "<stdin>:1:7: expected a group number from 0 to 4, found \"9\""},
    {"an ambiguous name late in the text",
     "group 0\nslot 0 racks 3 01\ngroup 1\nslot 0 racks 3 Weapon Rack\n", false,
     "LOADOUT:4:16: \"Weapon Rack\" is the name of 9 weapons (92, B9, BE, BF, C0, C4, C5, C6, C7); "
     "give its code"},
    {"JSON syntax", "{\"format\": \"quorix-loadout\",\n  \"version\": 1\n  \"groups\": []}", false,
     "LOADOUT:3:10: syntax error while parsing object - unexpected string literal; expected '}'"},
    {"JSON content on standard input",
     R"({"format": "quorix-loadout", "version": 1, "groups": [{"group": 2, "slots": [{"slot": 1, "racks": 3, "id": 5, "code": "06"}]}]})",
     true, "<stdin>:1:119: code \"06\" is id 6, not 5"},
    {"a mistake on a last line without newline", "group 1\nslot 0 racks 3 04\nslot 1 racks 3 ZZZ",
     false, "LOADOUT:3:16: no weapon is called \"ZZZ\""},
    {"no group", "# nothing here\n", true,
     "<stdin>:1:1: no group is named; a load-out names each group with a line such as \"group 0\""},
};

INSTANTIATE_TEST_SUITE_P(Cli, ApplyRefusal, testing::ValuesIn(Refusals), testsupport::ByName());

TEST(Cli, ApplyOfAMissingLoadoutFileNamesIt) {
  const testsupport::TempLoadFile file(1000, {}, 4);
  // The load-out operand names a file that does not exist; the message gives its path with the
  // system's text.
  const clitest::Run run = RunCli({"apply", file.Path(), file.Directory() + "/none.txt"});
  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Err,
            "quorix-loadout: " + file.Directory() + "/none.txt: No such file or directory\n");
  EXPECT_EQ(file.Bytes(), file.Original());
}

// The load-out named first, as "apply my.txt quorix4.wld": told which comes first, and neither
// file is touched.
TEST(Cli, ApplyWithItsOperandsSwappedSaysWhichComesFirst) {
  const testsupport::TempLoadFile file(1000, testsupport::RandomBlocks(3), 4);
  // The load-out is stored beside the load data file, so the folder listing shows that no backup
  // appeared next to either one.
  const std::string loadout = file.Directory() + "/my load-out.txt";
  const std::string text = "group 1\nslot 0 racks 3 04\n";
  ASSERT_TRUE(testsupport::StoreFile(loadout, text));
  const clitest::Run run = RunCli({"apply", loadout, file.Path()});
  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Err, "quorix-loadout: " + loadout +
                         " is a text file, not a load data file; the load data file comes first: "
                         "quorix-loadout apply FILE LOADOUT\n");
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_EQ(testsupport::FolderEntries(file.Directory()),
            (std::vector<std::string>{"my load-out.txt", "quorix4.wld"}));
}

// A short or missing FILE, for every command that takes one: refused, never made or grown.
struct BadFile {
  const char* Name;
  std::size_t Size;  // 0: the file does not exist
  std::string Reason;
};

class BadLoadFile : public testing::TestWithParam<BadFile> {};

TEST_P(BadLoadFile, IsRefusedByEveryCommandAndLeftAsItWas) {
  const BadFile& bad = GetParam();
  // For the missing case a 1000-byte file is still made, so made.Path() can serve as diff's other
  // operand, while path points to missing.wld in the same folder.
  const testsupport::TempLoadFile made(bad.Size == 0 ? 1000 : bad.Size, {}, 6);
  const std::string path = bad.Size == 0 ? made.Directory() + "/missing.wld" : made.Path();
  const std::string loadout = "group 1\nslot 0 racks 3 04\n";
  const std::vector<std::vector<std::string>> commands{
      {"dump", path},       {"dump", "--json", path},    {"check", path},
      {"apply", path, "-"}, {"diff", path, made.Path()}, {"diff", made.Path(), path}};
  for (const std::vector<std::string>& command : commands) {
    // Every command gets the load-out on standard input, though only apply reads it.
    const clitest::Run run = RunCli(command, {.Input = loadout});
    EXPECT_EQ(run.Exit, 2) << command[0];
    EXPECT_EQ(run.Err, "quorix-loadout: " + path + ": " + bad.Reason + "\n") << command[0];
    EXPECT_EQ(run.Out, "") << command[0];
  }
  // No command may create the missing file.
  EXPECT_EQ(Exists(path), bad.Size != 0);
  if (bad.Size != 0) {
    EXPECT_EQ(made.Bytes(), made.Original());
  }
  EXPECT_FALSE(Exists(loadout::BackupPath(path)));
}

// 897 bytes is one short of the 898 that every command needs; the 500-byte file stops earlier
// still, and gets the same message.
INSTANTIATE_TEST_SUITE_P(
    Cli, BadLoadFile,
    testing::Values(BadFile{"missing", 0, "No such file or directory"},
                    BadFile{"one byte short", 897,
                            "the file holds 897 bytes and at least 898 are needed"},
                    BadFile{"ending inside group 1", 500,
                            "the file holds 500 bytes and at least 898 are needed"}),
    testsupport::ByName());

// dump, check and diff only look: a file the user may not write will do. As root, the program
// runs as "nobody" for this, since file modes do not bind root.
TEST(Cli, LookingNeedsNoWriteAccessButApplyDoes) {
  const testsupport::TempLoadFile file(1000, testsupport::RandomBlocks(11), 7);
  // The folder at 0755 lets nobody in to read; the file at 0444 lets no one write.
  ASSERT_EQ(::chmod(file.Directory().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(file.Path().c_str(), 0444), 0);
  const clitest::RunOptions nobody{.Input = "group 0\n", .AsNobody = true};

  EXPECT_EQ(RunCli({"dump", file.Path()}, nobody).Exit, 0);
  // Check ends with 1, the exit it gives when it flags something, as the warning test below shows;
  // what matters is that it does not end with 2.
  EXPECT_EQ(RunCli({"check", file.Path()}, nobody).Exit, 1);
  EXPECT_EQ(RunCli({"diff", file.Path(), file.Path()}, nobody).Exit, 0);
  const clitest::Run applied = RunCli({"apply", file.Path(), "-"}, nobody);
  EXPECT_EQ(applied.Exit, 2);
  // The refusal gives the file's mode in octal and says what to do about it.
  EXPECT_EQ(applied.Err, "quorix-loadout: " + file.Path() +
                             " is read-only (mode 0444): make it writable to save into it\n");
  EXPECT_EQ(file.Bytes(), file.Original());
}

TEST(Cli, NoStandardInputIsTrouble) {
  const testsupport::TempLoadFile file(1000, {}, 8);
  // No Input is given, and the expected message is the system's "Bad file descriptor" for <stdin>;
  // apply stops with 2 and the file keeps its bytes.
  const clitest::Run run = RunCli({"apply", file.Path(), "-"});
  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Err, "quorix-loadout: <stdin>: Bad file descriptor\n");
  EXPECT_EQ(file.Bytes(), file.Original());
}

// A README, or a load-out given where the load data file belongs: every command that reads a
// load data file refuses it by name, and apply writes nothing and makes no backup.
TEST(Cli, ATextFileIsRefusedForWhatItIs) {
  const testsupport::TempDir dir;
  std::string readme;
  while (readme.size() < 1500) readme += "# Quorix\nNotes on the load-outs, in plain text.\n";
  const std::string loadout = "group 1\nslot 0 racks 3 04\n" + std::string(1000, '#') + "\n";
  for (const auto& [name, text] : {std::pair{"README.md", readme}, std::pair{"my.txt", loadout}}) {
    const std::string path = dir.File(name);
    ASSERT_TRUE(testsupport::StoreFile(path, text));
    const std::vector<std::vector<std::string>> commands{
        {"dump", path}, {"dump", "--json", path}, {"check", path}, {"apply", path, "-"}};
    for (const std::vector<std::string>& command : commands) {
      const clitest::Run run = RunCli(command, {.Input = "group 0\nslot 0 racks 1 05\n"});
      EXPECT_EQ(run.Exit, 2) << command[0] << " " << name;
      // apply says too which comes first, as a load-out is what lands there by mistake.
      const std::string hint = command[0] == "apply"
                                   ? "; the load data file comes first: quorix-loadout apply "
                                     "FILE LOADOUT"
                                   : "";
      EXPECT_EQ(run.Err, std::string("quorix-loadout: ")
                             .append(path)
                             .append(" is a text file, not a load data file")
                             .append(hint)
                             .append("\n"));
      EXPECT_EQ(run.Out, "");
    }
    // The text file named as the load data file keeps every byte.
    EXPECT_EQ(testsupport::FileBytes(path), std::vector<std::uint8_t>(text.begin(), text.end()));
    EXPECT_FALSE(Exists(loadout::BackupPath(path)));
  }
}

// What check would flag is written as given, and told on standard error.
TEST(Cli, ApplyWarnsAboutWhatCheckWouldFlagAndKeepsIt) {
  const testsupport::TempLoadFile file(1000, {}, 9);
  // Racks of 5 and id 300 are what check flags, and apply must store them anyway.
  const std::string loadout = "group 1\nslot 0 racks 5 04\nslot 1 racks 1 id 300\ngroup 3\n";

  const clitest::Run run = RunCli({"apply", file.Path(), "-"}, {.Input = loadout});

  EXPECT_EQ(run.Exit, 0);
  const std::string prefix = "quorix-loadout: " + file.Path() + ": warning: ";
  // Each warning names the group with its pylons and the slot, and comes after the same prefix
  // that apply puts on every warning.
  EXPECT_EQ(run.Err, prefix + "group 1 (pylons 2 and 8) slot 0: rack count 5 is above 3\n" +
                         prefix + "group 1 (pylons 2 and 8) slot 1: id 300 is outside 0..203\n");
  EXPECT_EQ(file.BlockAt(1).Racks[0], 5);
  EXPECT_EQ(file.BlockAt(1).WeaponId[1], 300);
  // Check afterwards reports the same two findings on standard output, without the prefix, and
  // ends with 1.
  const clitest::Run check = RunCli({"check", file.Path()});
  EXPECT_EQ(check.Exit, 1);
  EXPECT_EQ(check.Out,
            "group 1 (pylons 2 and 8) slot 0: rack count 5 is above 3\ngroup 1 (pylons 2 and 8) "
            "slot 1: id 300 is outside 0..203\n");
}

TEST(Cli, OptionsEndedBeforeTheCommand) {
  const testsupport::TempLoadFile file(1000, testsupport::RandomBlocks(12), 10);
  const clitest::Run plain = RunCli({"dump", file.Path()});
  // A "--" before the command ends the options and changes nothing in dump's output.
  const clitest::Run ended = RunCli({"--", "dump", file.Path()});
  EXPECT_EQ(ended.Exit, 0) << ended.Err;
  EXPECT_EQ(ended.Out, plain.Out);
}

}  // namespace
