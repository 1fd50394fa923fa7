// SPDX-License-Identifier: GPL-3.0-or-later
// The user's file and its original against what a user's folder may hold: odd FILE.bak files,
// names that are links, pipes and devices, a read-only file, a sync that failed in an earlier
// run, and a file-size limit set exactly at what a save writes. Each on the shipped program.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "loadout/Backup.h"
#include "loadout/LoadoutText.h"
#include "tests/cli/RunCli.h"
#include "tests/support/FolderContents.h"
#include "tests/support/ParamName.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/TempDir.h"
#include "tests/support/TempLoadFile.h"

namespace {

using clitest::RunCli;
using testsupport::FileBytes;

const std::string Loadout = "group 1\nslot 0 racks 3 04\n";

bool Exists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string NotABackup(const std::string& backup, std::size_t size) {
  return "quorix-loadout: " + backup + " is not a backup of a load data file (" +
         std::to_string(size) + " bytes): move it away and save again to make a new one\n";
}

// What may lie at FILE.bak before the first save; none of it may be taken for the original.
struct OddBackup {
  std::string Name;
  std::string Make;     // "text", "folder", "link"
  std::string Content;  // for "text": the bytes
  std::string Message;  // empty: NotABackup with the content's size
};

class OddBackupFile : public testing::TestWithParam<std::tuple<OddBackup, bool>> {};

TEST_P(OddBackupFile, IsNeverTakenForTheOriginalNorChanged) {
  const auto& [odd, asNobody] = GetParam();
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(3), 3);
  const std::string backup = loadout::BackupPath(file.Path());
  const testsupport::TempDir elsewhere;
  const std::string original = elsewhere.File("original.wld");
  if (odd.Make == "text") {
    ASSERT_TRUE(testsupport::StoreFile(backup, odd.Content));
  } else if (odd.Make == "folder") {
    ASSERT_EQ(::mkdir(backup.c_str(), 0755), 0);
  } else {
    // A link to a true original: still no backup of its own, and never written through.
    ASSERT_TRUE(testsupport::StoreFile(
        original, std::string(file.Original().begin(), file.Original().end())));
    ASSERT_EQ(::symlink(original.c_str(), backup.c_str()), 0);
  }
  if (asNobody) {
    ASSERT_EQ(::chmod(file.Directory().c_str(), 0777), 0);
    ASSERT_EQ(::chmod(file.Path().c_str(), 0666), 0);
    if (odd.Make == "text") {
      ASSERT_EQ(::chmod(backup.c_str(), 0666), 0);
    }
  }

  const clitest::Run run =
      RunCli({"apply", file.Path(), "-"}, {.Input = Loadout, .AsNobody = asNobody});

  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Err, odd.Message.empty()
                         ? NotABackup(backup, odd.Content.size())
                         : "quorix-loadout: " + file.Path() + ": " +
                               "No backup could be made: " + backup + odd.Message + "\n");
  EXPECT_EQ(file.Bytes(), file.Original());
  if (odd.Make == "text") {
    EXPECT_EQ(FileBytes(backup), Bytes(odd.Content));
  }
  if (odd.Make == "link") {
    EXPECT_EQ(FileBytes(original), file.Original());
  }
  EXPECT_EQ(testsupport::FolderEntries(file.Directory()),
            (std::vector<std::string>{"quorix4.wld", "quorix4.wld.bak"}));
}

std::string Binary(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7);
  return bytes;
}

std::string Text(std::size_t size) {
  std::string text;
  while (text.size() < size) text += "a line of notes\n";
  return text.substr(0, size);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, OddBackupFile,
    testing::Combine(testing::Values(OddBackup{"empty", "text", "", ""},
                                     OddBackup{"text", "text", Text(2000), ""},
                                     OddBackup{"hundred bytes", "text", Binary(100), ""},
                                     OddBackup{"one byte short", "text", Binary(897), ""},
                                     OddBackup{"folder", "folder", "",
                                               " exists and is not a regular file"},
                                     OddBackup{"link to an original", "link", "",
                                               " exists and is not a regular file"}),
                     testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<OddBackup, bool>>& info) {
      return testsupport::ParamName(std::get<0>(info.param).Name) +
             (std::get<1>(info.param) ? "_AsUser" : "_AsRoot");
    });

// A true original at FILE.bak is kept, byte for byte, and the save goes ahead.
TEST(OddFiles, AnOriginalAtTheBackupsNameIsKept) {
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(3), 3);
  const std::string backup = loadout::BackupPath(file.Path());
  const std::string older = Binary(898);
  ASSERT_TRUE(testsupport::StoreFile(backup, older));
  const clitest::Run run = RunCli({"apply", file.Path(), "-"}, {.Input = Loadout});
  EXPECT_EQ(run.Exit, 0) << run.Err;
  EXPECT_NE(file.Bytes(), file.Original());
  EXPECT_EQ(FileBytes(backup), Bytes(older));
}

// The backup lies beside the real file and carries its name, whatever name led to it: a
// later save by the real name finds it and keeps it.
TEST(OddFiles, TheBackupBelongsToTheFileNotToALink) {
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(4), 4);
  const testsupport::TempDir links;
  const std::string link = links.File("link.wld");
  const std::string chain = links.File("chain.wld");
  ASSERT_EQ(::symlink(file.Path().c_str(), link.c_str()), 0);
  ASSERT_EQ(::symlink("link.wld", chain.c_str()), 0);

  const clitest::Run first = RunCli({"apply", chain, "-"}, {.Input = Loadout});
  ASSERT_EQ(first.Exit, 0) << first.Err;
  EXPECT_EQ(testsupport::FolderEntries(links.Path()),
            (std::vector<std::string>{"chain.wld", "link.wld"}));
  EXPECT_EQ(FileBytes(file.Path() + ".bak"), file.Original());

  const clitest::Run second = RunCli({"apply", file.Path(), "-"}, {.Input = "group 2\n"});
  ASSERT_EQ(second.Exit, 0) << second.Err;
  EXPECT_EQ(FileBytes(file.Path() + ".bak"), file.Original());
}

// Opened without waiting and refused before a byte is read: no command hangs on a pipe that
// has no writer, nor reads a device's endless bytes.
TEST(OddFiles, SpecialFilesAreRefusedAtOnce) {
  const testsupport::TempDir dir;
  const std::string fifo = dir.File("pipe.wld");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  const testsupport::TempLoadFile file(1024, {}, 5);
  for (const std::string& special : {fifo, std::string("/dev/zero"), std::string("/dev/null")}) {
    std::vector<std::vector<std::string>> commands{
        {"dump", special}, {"check", special}, {"apply", special, "-"}};
    // diff reads a load-out from a pipe as apply does: only a device is no operand of it.
    if (special != fifo) commands.push_back({"diff", special, file.Path()});
    for (const std::vector<std::string>& command : commands) {
      const clitest::Run run =
          RunCli(command, {.Input = Loadout, .Under = {"/usr/bin/timeout", "20"}});
      EXPECT_EQ(run.Exit, 2) << command[0] << " " << special;
      EXPECT_EQ(run.Err, "quorix-loadout: " + special + ": not a regular file\n")
          << command[0] << " " << special;
    }
  }
  EXPECT_EQ(testsupport::FolderEntries(dir.Path()), std::vector<std::string>{"pipe.wld"});
}

// The load-out may still come through a pipe: "<(command)" is one.
TEST(OddFiles, TheLoadoutMayComeThroughAPipe) {
  const testsupport::TempDir dir;
  const std::string fifo = dir.File("loadout.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  const testsupport::TempLoadFile file(1024, {}, 5);
  std::thread writer([&] {
    std::ofstream out(fifo);
    out << Loadout;
  });
  const clitest::Run run = RunCli({"apply", file.Path(), fifo});
  writer.join();
  EXPECT_EQ(run.Exit, 0) << run.Err;
  EXPECT_NE(file.Bytes(), file.Original());
}

// Mode bits bind root too here: the program says so rather than write.
TEST(OddFiles, AReadOnlyFileStaysReadOnly) {
  for (const bool asNobody : {false, true}) {
    const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(6), 6);
    ASSERT_EQ(::chmod(file.Directory().c_str(), 0777), 0);
    ASSERT_EQ(::chmod(file.Path().c_str(), 0444), 0);
    const clitest::Run run =
        RunCli({"apply", file.Path(), "-"}, {.Input = Loadout, .AsNobody = asNobody});
    EXPECT_EQ(run.Exit, 2) << asNobody;
    EXPECT_EQ(run.Err, "quorix-loadout: " + file.Path() +
                           " is read-only (mode 0444): make it writable to save into it\n")
        << asNobody;
    EXPECT_EQ(file.Bytes(), file.Original());
    EXPECT_EQ(testsupport::FolderEntries(file.Directory()),
              std::vector<std::string>{"quorix4.wld"});
  }
}

// LeakSanitizer cannot run under ptrace; a build without it has nothing to turn off.
const std::vector<std::string> Traced{
    "ASAN_OPTIONS=abort_on_error=0:detect_leaks=0:strict_string_checks=1"};

// After a failed writeback the kernel may mark the pages clean: a sync then has nothing to
// write. So a later run that finds the new blocks writes them again before it syncs.
TEST(OddFiles, ASaveAfterAFailedSyncWritesAgain) {
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(7), 7);
  const clitest::Run failed = RunCli({"apply", file.Path(), "-"},
                                     {.Input = Loadout,
                                      .Environment = Traced,
                                      .Under = {"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null",
                                                "-e", "inject=fdatasync:error=EIO:when=1"}});
  ASSERT_EQ(failed.Exit, 2) << failed.Err;
  const std::vector<std::uint8_t> afterFailure = file.Bytes();
  ASSERT_NE(afterFailure, file.Original());

  const testsupport::TempDir traces;
  const std::string trace = traces.File("trace");
  const clitest::Run again = RunCli(
      {"apply", file.Path(), "-"},
      {.Input = Loadout,
       .Environment = Traced,
       .Under = {"/usr/bin/strace", "-f", "-qq", "-o", trace, "-e", "trace=pwrite64,fdatasync"}});
  EXPECT_EQ(again.Exit, 0) << again.Err;
  const std::string calls = ReadText(trace);
  const std::size_t write = calls.find("pwrite64(");
  ASSERT_NE(write, std::string::npos) << calls;
  EXPECT_NE(calls.find("fdatasync(", write), std::string::npos) << calls;
  EXPECT_EQ(file.Bytes(), afterFailure);
  EXPECT_EQ(FileBytes(file.Path() + ".bak"), file.Original());
}

// A limit set exactly at the end of what the save writes lets it through; one byte less
// refuses it with nothing written.
struct LimitCase {
  std::string Name;
  std::size_t FileSize;
  bool BackupExists;
  std::size_t Limit;
  std::string Error;  // empty: the save succeeds
};

class SizeLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(SizeLimit, HoldsExactlyAtTheEndOfWhatIsWritten) {
  const LimitCase& limit = GetParam();
  const testsupport::TempLoadFile file(limit.FileSize, testsupport::RandomBlocks(8), 8);
  const std::string backup = file.Path() + ".bak";
  if (limit.BackupExists) {
    ASSERT_TRUE(testsupport::StoreFile(
        backup, std::string(file.Original().begin(), file.Original().end())));
  }
  const clitest::Run run =
      RunCli({"apply", file.Path(), "-"},
             {.Input = Loadout,
              .Under = {"/usr/bin/prlimit", "--fsize=" + std::to_string(limit.Limit), "--"}});
  if (limit.Error.empty()) {
    EXPECT_EQ(run.Exit, 0) << run.Err;
    EXPECT_NE(file.Bytes(), file.Original());
  } else {
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Err,
              "quorix-loadout: " + file.Path() + ": cannot be saved: " + limit.Error + "\n");
    EXPECT_EQ(file.Bytes(), file.Original());
  }
  if (limit.Error.empty() || limit.BackupExists) {
    EXPECT_EQ(FileBytes(backup), file.Original());
  } else {
    EXPECT_FALSE(Exists(backup));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, SizeLimit,
    testing::Values(LimitCase{"backup at its size", 1024, false, 1024, ""},
                    LimitCase{"backup one byte over", 1024, false, 1023,
                              "the file-size limit (1023 bytes) is below the size of its backup "
                              "(1024 bytes)"},
                    LimitCase{"blocks at their end", 898, true, 898, ""},
                    LimitCase{"blocks one byte over", 1024, true, 897,
                              "the file-size limit (897 bytes) is below the end of the load-out "
                              "(898 bytes)"}),
    testsupport::ByName());

}  // namespace
