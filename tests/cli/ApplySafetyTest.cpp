// SPDX-License-Identifier: GPL-3.0-or-later
// apply and diff against what can go wrong around them: another save holding the file, two
// applies at once, a backup name taken by something else, input without end or too large,
// memory that cannot be had, and control bytes that must not reach the terminal.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "loadout/Backup.h"
#include "loadout/LoadFileHandle.h"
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

std::string Prefix(const std::string& path) { return "quorix-loadout: " + path + ": "; }

// A valid load-out padded with comment lines to `size` bytes.
std::string PaddedLoadout(std::size_t size) {
  std::string text = "group 1\nslot 0 racks 3 04\n";
  const std::string comment = "# " + std::string(60, '-') + "\n";
  while (text.size() + comment.size() <= size) text += comment;
  text += std::string(size - text.size() - 1, '#') + "\n";
  return text;
}

TEST(ApplySafety, WaitsForAnotherSaveAndThenGivesUp) {
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(1), 2);
  loadout::LoadFileHandle other;
  ASSERT_TRUE(other.Open(file.Path()).Ok());
  ASSERT_TRUE(other.Lock().Ok());

  const clitest::Run run = RunCli({"apply", file.Path(), "-"}, {.Input = "group 0\n"});

  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Err, "quorix-loadout: " + file.Path() + " is being saved by another program\n");
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_EQ(testsupport::FolderEntries(file.Directory()), std::vector<std::string>{"quorix4.wld"});
}

// The other save ends while apply waits: apply then takes the lock and saves.
TEST(ApplySafety, WaitsForAnotherSaveThatEndsAndThenSaves) {
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(1), 2);
  loadout::LoadFileHandle other;
  ASSERT_TRUE(other.Open(file.Path()).Ok());
  ASSERT_TRUE(other.Lock().Ok());
  bool released = false;
  std::thread otherSave([&] {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    released = other.Close().Ok();
  });

  const clitest::Run run = RunCli({"apply", file.Path(), "-"}, {.Input = "group 0\n"});
  otherSave.join();

  EXPECT_TRUE(released);
  EXPECT_EQ(run.Exit, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(file.BlockAt(0), loadout::TPylonBlock{});
  for (int g = 1; g < loadout::GroupCount; ++g)
    EXPECT_EQ(file.BlockAt(g), testsupport::RandomBlocks(1)[std::size_t(g)]) << "group " << g;
  EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
  EXPECT_EQ(testsupport::FolderEntries(file.Directory()),
            (std::vector<std::string>{"quorix4.wld", "quorix4.wld.bak"}));
}

// A file-size limit below what the save must write, inside the blocks' span or inside the
// backup's copy, with a backup there already or none: the program, with the signal as it
// ships, ends with exit 2 and says why; nothing is written, no backup is made; without the
// limit the same apply then completes.
struct LimitCase {
  const char* Name;
  std::size_t Limit;
  bool BackupThere;
  const char* Why;
};

class ApplyUnderTheLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(ApplyUnderTheLimit, WritesNothingSaysWhyAndCompletesLater) {
  const LimitCase& c = GetParam();
  const BlockSet old = testsupport::RandomBlocks(40);
  const testsupport::TempLoadFile file(1024, old, 41);
  if (c.BackupThere) {
    // An original kept by an earlier save: a copy of the file as it is.
    ASSERT_TRUE(testsupport::StoreFile(
        file.Path() + ".bak", std::string(file.Original().begin(), file.Original().end())));
  }
  const std::vector<std::string> before = testsupport::FolderEntries(file.Directory());
  std::string all;
  for (int g = 0; g < loadout::GroupCount; ++g)
    all += "group " + std::to_string(g) + "\nslot 0 racks 2 05\n";

  const clitest::Run stopped =
      RunCli({"apply", file.Path(), "-"}, {.Input = all, .FileSizeLimit = c.Limit});

  EXPECT_EQ(stopped.Signal, 0);
  EXPECT_EQ(stopped.Exit, 2);
  EXPECT_EQ(stopped.Err, Prefix(file.Path()) + "cannot be saved: the file-size limit (" +
                             std::to_string(c.Limit) + " bytes) is below " + c.Why + "\n");
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_EQ(testsupport::FolderEntries(file.Directory()), before);
  const clitest::Run later = RunCli({"apply", file.Path(), "-"}, {.Input = all});
  EXPECT_EQ(later.Exit, 0) << later.Err;
  for (int g = 0; g < loadout::GroupCount; ++g)
    EXPECT_EQ(file.BlockAt(g).WeaponId[0], 5) << "group " << g;
  EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
  if (!c.BackupThere) {
    EXPECT_EQ(testsupport::FileBytes(file.Path() + ".bak"), file.Original());
  }
}

constexpr const char* SpanEnd = "the end of the load-out (898 bytes)";
constexpr const char* BackupSize = "the size of its backup (1024 bytes)";

INSTANTIATE_TEST_SUITE_P(Cli, ApplyUnderTheLimit,
                         testing::Values(LimitCase{"InGroup0WithBackup", 360, true, SpanEnd},
                                         LimitCase{"InGroup2WithBackup", 600, true, SpanEnd},
                                         LimitCase{"AtTheLastByteWithBackup", 897, true, SpanEnd},
                                         LimitCase{"InGroup1WithoutBackup", 500, false, SpanEnd},
                                         LimitCase{"InTheBackupsCopy", 1000, false, BackupSize},
                                         LimitCase{"AtTheBackupsLastByte", 1023, false,
                                                   BackupSize}),
                         testsupport::ByName());

// Each apply names every group; the file ends with one of the two load-outs whole. One that
// ran second either waited and wrote after the other, or found the other's and said so.
TEST(ApplySafety, TwoAppliesAtOnceLeaveOneWholeLoadout) {
  const testsupport::TempDir dir;
  const BlockSet theirs[2] = {testsupport::RandomBlocks(10), testsupport::RandomBlocks(11)};
  const std::string loadouts[2] = {dir.File("a.txt"), dir.File("b.txt")};
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(
        testsupport::StoreFile(loadouts[i], loadout::LoadoutText(loadout::GroupsOf(theirs[i]))));
  for (int run = 0; run < 20; ++run) {
    const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(12),
                                         static_cast<std::uint32_t>(run));
    const int a = clitest::StartCli({"apply", file.Path(), "-"}, loadouts[0]);
    const int b = clitest::StartCli({"apply", file.Path(), "-"}, loadouts[1]);
    const int exits[2] = {clitest::WaitCli(a), clitest::WaitCli(b)};

    for (const int exit : exits) EXPECT_TRUE(exit == 0 || exit == 2) << "run " << run;
    EXPECT_NE(exits[0] + exits[1], 4) << "run " << run << ": one of them must save";
    const BlockSet now = file.Blocks();
    EXPECT_TRUE(now == theirs[0] || now == theirs[1]) << "run " << run << ": mixed groups";
    EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
  }
}

struct OddBackup {
  const char* Name;
  bool Folder;  // else a dangling link
};

class ApplyBesideAnOddBackup : public testing::TestWithParam<OddBackup> {};

TEST_P(ApplyBesideAnOddBackup, WritesNothingAndSaysWhy) {
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(20), 3);
  const std::string backup = loadout::BackupPath(file.Path());
  if (GetParam().Folder)
    ASSERT_EQ(::mkdir(backup.c_str(), 0755), 0);
  else
    ASSERT_EQ(::symlink("nowhere", backup.c_str()), 0);

  const clitest::Run run = RunCli({"apply", file.Path(), "-"}, {.Input = "group 2\n"});

  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Err, Prefix(file.Path()) + "No backup could be made: " + backup +
                         " exists and is not a regular file\n");
  EXPECT_EQ(file.Bytes(), file.Original());
}

INSTANTIATE_TEST_SUITE_P(Cli, ApplyBesideAnOddBackup,
                         testing::Values(OddBackup{"a folder", true},
                                         OddBackup{"a dangling link", false}),
                         testsupport::ByName());

TEST(ApplySafety, ALoadoutWithoutEndIsRefused) {
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(30), 4);
  const clitest::Run run = RunCli({"apply", file.Path(), "/dev/zero"});
  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Err, Prefix("/dev/zero") + "too large for a load-out (more than 1 MiB)\n");
  EXPECT_EQ(file.Bytes(), file.Original());
}

TEST(ApplySafety, ALoadoutOfMoreThanOneMiBIsRefusedAndOneMiBIsRead) {
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(31), 5);
  const testsupport::TempDir dir;
  const std::string large = dir.File("large.txt");
  ASSERT_TRUE(testsupport::StoreFile(large, PaddedLoadout(2 << 20)));

  const clitest::Run fromFile = RunCli({"apply", file.Path(), large});
  const clitest::Run fromInput =
      RunCli({"apply", file.Path(), "-"}, {.Input = PaddedLoadout((1 << 20) + 1)});

  EXPECT_EQ(fromFile.Exit, 2);
  EXPECT_EQ(fromFile.Err, Prefix(large) + "too large for a load-out (more than 1 MiB)\n");
  EXPECT_EQ(fromInput.Exit, 2);
  EXPECT_EQ(fromInput.Err, Prefix("<stdin>") + "too large for a load-out (more than 1 MiB)\n");
  EXPECT_EQ(file.Bytes(), file.Original());

  const clitest::Run whole = RunCli({"apply", file.Path(), "-"}, {.Input = PaddedLoadout(1 << 20)});
  EXPECT_EQ(whole.Exit, 0) << whole.Err;
  EXPECT_EQ(file.BlockAt(1).WeaponId[0], 4);
}

// Only a sniff and the blocks of a load data file are read: a device without end is refused
// as the load data file it looks like, at once.
TEST(ApplySafety, DiffOfADeviceWithoutEndIsRefused) {
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(32), 6);
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"diff", "/dev/zero", file.Path()},
        std::vector<std::string>{"diff", file.Path(), "/dev/zero"},
        std::vector<std::string>{"dump", "/dev/zero"}}) {
    const clitest::Run run = RunCli(command);
    EXPECT_EQ(run.Exit, 2) << command[1];
    EXPECT_EQ(run.Err, Prefix("/dev/zero") + "not a regular file\n") << command[1];
    EXPECT_EQ(run.Out, "");
  }
}

// A limit on the program's data fails its allocations as a lack of memory would: reading a
// load-out of 1 MB into one string asks for more than 1 MiB on the way. At any limit the
// program either completes or says so, and never crashes.
TEST(ApplySafety, MemoryThatCannotBeHadIsTroubleNotACrash) {
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(33), 7);
  const std::string input = PaddedLoadout(1000000);

  const clitest::Run run =
      RunCli({"apply", file.Path(), "-"}, {.Input = input, .DataLimit = std::size_t{1} << 20});

  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Err, "quorix-loadout: out of memory\n");
  EXPECT_EQ(file.Bytes(), file.Original());
  for (std::size_t limit = 512 << 10; limit <= 4 << 20; limit += 256 << 10) {
    const clitest::Run limited =
        RunCli({"apply", file.Path(), "-"}, {.Input = input, .DataLimit = limit});
    EXPECT_TRUE(limited.Exit == 0 || limited.Err == "quorix-loadout: out of memory\n")
        << limit << " bytes: exit " << limited.Exit << ", " << limited.Err;
  }
}

struct ControlCase {
  const char* Name;
  std::vector<std::string> Args;  // "FILE" and "DIR" stand for the load data file and its folder
  std::string Input;
  std::string Err;
};

class ControlBytes : public testing::TestWithParam<ControlCase> {};

TEST_P(ControlBytes, ReachTheTerminalEscaped) {
  const ControlCase& c = GetParam();
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(40), 8);
  const auto place = [&](std::string text) {
    for (const auto& [word, path] : {std::pair<std::string, std::string>{"FILE", file.Path()},
                                     std::pair<std::string, std::string>{"DIR", file.Directory()}})
      for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word))
        text.replace(at, word.size(), path);
    return text;
  };
  std::vector<std::string> args;
  for (const std::string& arg : c.Args) args.push_back(place(arg));

  const clitest::Run run = RunCli(args, {.Input = c.Input});

  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Err, place(c.Err));
  EXPECT_EQ(run.Err.find_first_of(std::string("\x1b\a\0", 3)), std::string::npos);
  EXPECT_EQ(file.Bytes(), file.Original());
}

const ControlCase ControlCases[] = {
    {"in a file name",
     {"apply", "FILE", "DIR/lo\x1b[2Jad.txt"},
     "",
     "quorix-loadout: DIR/lo\\x1b[2Jad.txt: No such file or directory\n"},
    // One row for each kind of character that the one escaping rule shows as a code.
    {"a C1 control in a file name",
     {"apply", "FILE",
      "DIR/lo\xc2\x9b"
      "2Jad.txt"},
     "",
     "quorix-loadout: DIR/lo\\u009b2Jad.txt: No such file or directory\n"},
    {"a next-line in a file name",
     {"apply", "FILE",
      "DIR/lo\xc2\x85"
      "ad.txt"},
     "",
     "quorix-loadout: DIR/lo\\u0085ad.txt: No such file or directory\n"},
    {"a line separator in a file name",
     {"apply", "FILE", "DIR/lo\u2028ad.txt"},
     "",
     "quorix-loadout: DIR/lo\\u2028ad.txt: No such file or directory\n"},
    {"a paragraph separator in a file name",
     {"apply", "FILE", "DIR/lo\u2029ad.txt"},
     "",
     "quorix-loadout: DIR/lo\\u2029ad.txt: No such file or directory\n"},
    {"a right-to-left override in a file name",
     {"apply", "FILE", "DIR/\u202etxt.wld"},
     "",
     "quorix-loadout: DIR/\\u202etxt.wld: No such file or directory\n"},
    {"bidirectional marks and isolates in a file name",
     {"apply", "FILE", "DIR/\u061c\u200e\u200f\u202a\u2066\u2069.txt"},
     "",
     "quorix-loadout: DIR/\\u061c\\u200e\\u200f\\u202a\\u2066\\u2069.txt: No such file or "
     "directory\n"},
    {"a byte that is no UTF-8 in a file name",
     {"apply", "FILE",
      "DIR/lo\xff"
      "ad.txt"},
     "",
     "quorix-loadout: DIR/lo\\xffad.txt: No such file or directory\n"},
    {"letters of other scripts stay as they are",
     {"apply", "FILE", "DIR/\u0437\u0430\u0433\u0440\u0443\u0437\u043a\u0430 \u00e9t\u00e9.txt"},
     "",
     "quorix-loadout: DIR/\u0437\u0430\u0433\u0440\u0443\u0437\u043a\u0430 \u00e9t\u00e9.txt: "
     "No such file or directory\n"},
    {"a NUL in a load-out",
     {"apply", "FILE", "-"},
     std::string("group 1\0 pylons 2 8\n", 20),
     "<stdin>:1:8: unexpected control byte \\x00; a load-out is plain text\n"},
    {"a bell in a load-out",
     {"apply", "FILE", "-"},
     "group 1\nslot 0 racks 3 \a\n",
     "<stdin>:2:16: unexpected control byte \\x07; a load-out is plain text\n"},
    {"in a JSON key",
     {"apply", "FILE", "-"},
     "{\"format\": \"quorix-loadout\", \"version\": 1, \"groups\": [], \"\\u001b]0;x\\u0007\": 1}",
     "<stdin>:1:58: unknown key \"\\x1b]0;x\\x07\"\n"},
    {"in an option",
     {"dump", "--\x1b[31m", "FILE"},
     "",
     "quorix-loadout: unknown option '--\\x1b[31m' for dump\n"
     "Try 'quorix-loadout --help' for more information.\n"},
};

INSTANTIATE_TEST_SUITE_P(Cli, ControlBytes, testing::ValuesIn(ControlCases), testsupport::ByName());

}  // namespace
