// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says when the system fails it, as a user meets it: a read, a lock, a write,
// a sync or a close that fails, a write cut short, a backup that cannot be made, another
// program that writes the file before or during the save, a full standard output, and all of
// it in English whatever the user's language. Each on the shipped program, the faults made by
// strace at the call named, and every message checked byte for byte with what the file and its
// folder hold afterwards.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/RunCli.h"
#include "tests/support/FolderContents.h"
#include "tests/support/ParamName.h"
#include "tests/support/PlainWrite.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/TempDir.h"
#include "tests/support/TempLoadFile.h"

namespace {

using clitest::RunCli;
using testsupport::FolderEntries;

const std::string Loadout = "group 1\nslot 0 racks 3 04\n";

// LeakSanitizer cannot run under ptrace; a build without it has nothing to turn off.
const std::vector<std::string> Traced{
    "ASAN_OPTIONS=abort_on_error=0:detect_leaks=0:strict_string_checks=1"};

// The program under strace with these options, its own output thrown away: "FILE" and "DIR"
// stand for the load data file and its folder.
std::vector<std::string> Strace(const std::vector<std::string>& options) {
  std::vector<std::string> under{"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null"};
  under.insert(under.end(), options.begin(), options.end());
  under.push_back("--");
  return under;
}

// A fault at the n-th call of `call` on the load data file alone, so that the loader's and the
// sanitizer's calls do not count.
std::vector<std::string> OnTheFile(const std::string& fault) {
  return Strace({"-P", "FILE", "-e", "inject=" + fault});
}

std::string Filled(std::string text, const testsupport::TempLoadFile& file) {
  for (const auto& [mark, by] : {std::pair<std::string, std::string>{"FILE", file.Path()},
                                 std::pair<std::string, std::string>{"DIR", file.Directory()}})
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
      text.replace(at, mark.size(), by), at += by.size();
  return text;
}

enum class Holds { Old, New };

struct FailureCase {
  const char* Name;
  std::vector<std::string> Command;  // "FILE" stands for the load data file
  std::vector<std::string> Under;
  bool BackupThere;  // an original at FILE.bak already, so that the save makes no copy
  std::string Err;   // "FILE" and "DIR" as in the command
  Holds After;
  bool AsNobody = false;
  std::uint32_t Mode = 0;  // the file's mode, its folder then 0755; 0: as made
};

class Failure : public testing::TestWithParam<FailureCase> {};

TEST_P(Failure, IsToldInTheProgramsWords) {
  const FailureCase& c = GetParam();
  // Another user's refusal needs another user: only root can run the program as nobody.
  if (c.AsNobody && ::geteuid() != 0) GTEST_SKIP() << "run as root to run the program as nobody";
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(5), 5);
  const std::string backup = file.Path() + ".bak";
  if (c.BackupThere) {
    ASSERT_TRUE(testsupport::StoreFile(
        backup, std::string(file.Original().begin(), file.Original().end())));
  }
  if (c.Mode != 0) {
    ASSERT_EQ(::chmod(file.Directory().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(file.Path().c_str(), c.Mode), 0);
  }
  const std::vector<std::string> before = FolderEntries(file.Directory());
  std::vector<std::string> command, under;
  for (const std::string& word : c.Command) command.push_back(Filled(word, file));
  for (const std::string& word : c.Under) under.push_back(Filled(word, file));

  const clitest::Run run = RunCli(
      command, {.Input = Loadout, .AsNobody = c.AsNobody, .Environment = Traced, .Under = under});

  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Err, Filled(c.Err, file));
  EXPECT_EQ(run.Out, "");
  if (c.After == Holds::Old) {
    EXPECT_EQ(file.Bytes(), file.Original());
  } else {
    EXPECT_NE(file.Bytes(), file.Original());
    EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
  }
  // A backup that was there stays; one that could not be made leaves nothing.
  EXPECT_EQ(FolderEntries(file.Directory()), before);
  if (c.BackupThere) {
    EXPECT_EQ(testsupport::FileBytes(backup), file.Original());
  }
}

const std::vector<std::string> Dump{"dump", "FILE"};
const std::vector<std::string> Apply{"apply", "FILE", "-"};

const FailureCase FailureCases[] = {
    {"a read that fails", Dump, OnTheFile("pread64:error=EIO:when=1"), false,
     "quorix-loadout: FILE: Input/output error\n", Holds::Old},
    {"a file that ends before its blocks", Dump, OnTheFile("pread64:retval=0:when=1"), false,
     "quorix-loadout: FILE: the file ended before all blocks were read\n", Holds::Old},
    {"a lock that fails", Apply, OnTheFile("fcntl:error=EIO:when=1"), false,
     "quorix-loadout: FILE: Input/output error\n", Holds::Old},
    {"a write that fails", Apply, OnTheFile("pwrite64:error=ENOSPC:when=1"), true,
     "quorix-loadout: FILE: No space left on device\n", Holds::Old},
    {"a write cut short", Apply, OnTheFile("pwrite64:retval=10:when=1"), true,
     "quorix-loadout: FILE: the file took only 10 of 544 bytes\n", Holds::Old},
    {"a sync that fails", Apply, OnTheFile("fdatasync:error=EIO:when=1"), true,
     "quorix-loadout: FILE: Input/output error; the file may now hold part of the new load-out; "
     "its original is in FILE.bak; running apply again writes it whole\n",
     Holds::New},
    // The first read is apply's look at which operand is which, then the document's, then the
    // save's under the lock; the fourth would tell what the file holds after the failed sync.
    {"a sync that fails, and the look at what the file holds", Apply,
     Strace({"-P", "FILE", "-e", "inject=fdatasync:error=EIO:when=1", "-e",
             "inject=pread64:error=EIO:when=4"}),
     true,
     "quorix-loadout: FILE: Input/output error; the file may now hold part of the new load-out; "
     "its original is in FILE.bak; running apply again writes it whole\n",
     Holds::New},
    // The file is closed twice after the reads before the save; the third close is the save's.
    // The write and its sync went through: the words say the load-out is in.
    {"a close after the write that fails", Apply, OnTheFile("close:error=EIO:when=3"), true,
     "quorix-loadout: FILE holds the new load-out, and the disk has it; its original is in "
     "FILE.bak. Only the file's close after the write failed: Input/output error\n",
     Holds::New},
    // Each open asks what it opened; the save's own open is the third, the look at the size
    // after its sync the fourth, which then asks by the older call too.
    {"a look at the size after the write that fails", Apply,
     Strace({"-P", "FILE", "-e", "inject=statx:error=EIO:when=4", "-e",
             "inject=newfstatat:error=EIO:when=1"}),
     true,
     "quorix-loadout: FILE holds the new load-out, and the disk has it; its original is in "
     "FILE.bak. Only the look at the file's size after the write failed: Input/output error\n",
     Holds::New},
    {"a backup whose copy cannot be synced", Apply, Strace({"-e", "inject=fsync:error=EIO:when=1"}),
     false, "quorix-loadout: FILE: No backup could be made: Input/output error\n", Holds::Old},
    {"a backup whose name cannot be made durable", Apply,
     Strace({"-P", "DIR", "-e", "inject=fsync:error=EIO:when=1"}), false,
     "quorix-loadout: FILE: No backup could be made: Input/output error\n", Holds::Old},
    {"a folder the user may not write in",
     Apply,
     {},
     false,
     "quorix-loadout: FILE: No backup could be made: Permission denied\n",
     Holds::Old,
     true,
     0666},
    {"a file of another user",
     Apply,
     {},
     false,
     "quorix-loadout: FILE: Permission denied\n",
     Holds::Old,
     true,
     0644},
    {"a standard output that is full",
     Dump,
     {"/bin/sh", "-c", "exec \"$0\" \"$@\" >/dev/full"},
     false,
     "quorix-loadout: standard output: No space left on device\n",
     Holds::Old},
};

INSTANTIATE_TEST_SUITE_P(Cli, Failure, testing::ValuesIn(FailureCases), testsupport::ByName());

// Opens the writing end of a pipe once a reader has opened it, waiting for at most a minute so
// that a run which never reads cannot hang the test; -1 then.
int OpenWhenRead(const std::string& fifo) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (std::chrono::steady_clock::now() < deadline) {
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 || errno != ENXIO) return fd;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return -1;
}

// apply reads the file, then its load-out from a pipe; another program writes the file in
// between, and the save finds that out under its lock and writes nothing.
TEST(Failures, AnotherProgramsWriteBeforeTheSaveIsTold) {
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(6), 6);
  const testsupport::TempDir dir;
  const std::string fifo = dir.File("loadout.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  const loadout::BlockSet theirs = testsupport::RandomBlocks(7);
  bool wrote = false;
  std::thread other([&] {
    const int fd = OpenWhenRead(fifo);
    if (fd < 0) return;
    wrote = testsupport::WriteLoadout(file.Path(), theirs).Ok();
    const bool handed =
        ::write(fd, Loadout.data(), Loadout.size()) == static_cast<ssize_t>(Loadout.size());
    wrote = ::close(fd) == 0 && handed && wrote;
  });

  const clitest::Run run = RunCli({"apply", file.Path(), fifo});
  other.join();

  ASSERT_TRUE(wrote);
  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Err, "quorix-loadout: " + file.Path() +
                         ": another program has written the load-out since\n");
  EXPECT_EQ(file.Blocks(), theirs);
  EXPECT_EQ(FolderEntries(file.Directory()), std::vector<std::string>{"quorix4.wld"});
}

// The save's sync waits; meanwhile another program lengthens the file by a byte. The save
// sees it before it reports and says what happened.
TEST(Failures, AnotherProgramsWriteDuringTheSaveIsTold) {
  const testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(8), 8);
  ASSERT_TRUE(testsupport::StoreFile(file.Path() + ".bak",
                                     std::string(file.Original().begin(), file.Original().end())));
  bool grew = false;
  std::thread other([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (file.Bytes() == file.Original() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const int fd = ::open(file.Path().c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return;
    grew = ::write(fd, "x", 1) == 1;
    grew = ::close(fd) == 0 && grew;
  });

  const clitest::Run run = RunCli(
      {"apply", file.Path(), "-"},
      {.Input = Loadout,
       .Environment = Traced,
       .Under = Strace({"-P", file.Path(), "-e", "inject=fdatasync:delay_enter=3000000:when=1"})});
  other.join();

  ASSERT_TRUE(grew);
  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Err, "quorix-loadout: " + file.Path() +
                         ": another program changed the file's size during the save, from 1024 "
                         "to 1025 bytes\n");
  EXPECT_EQ(file.Bytes().size(), 1025U);
}

// The C library's texts are English in the C locale, which the program never leaves: a user's
// German locale, with the C library's German texts at hand, changes none of its words.
TEST(Failures, AreToldInEnglishWhateverTheUsersLanguage) {
  // LOCPATH, where the tests' own locales are, comes with the test's environment.
  const std::vector<std::string> german{"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8"};
  locale_t speaks = ::newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
  const bool inGerman = speaks != static_cast<locale_t>(nullptr) &&
                        std::string(::strerror_l(ENOENT, speaks)) != "No such file or directory";
  if (speaks != static_cast<locale_t>(nullptr)) ::freelocale(speaks);
  if (!inGerman) GTEST_SKIP() << "no German locale whose C library speaks German";
  const testsupport::TempLoadFile file(1024, {}, 9);
  const std::string missing = file.Directory() + "/fehlt.wld";

  const clitest::Run run =
      RunCli({"dump", missing}, {.Input = std::nullopt, .Environment = german});

  EXPECT_EQ(run.Exit, 2);
  EXPECT_EQ(run.Err, "quorix-loadout: " + missing + ": No such file or directory\n");
}

}  // namespace
