// SPDX-License-Identifier: GPL-3.0-or-later
// File failures that need another process: a user without write permission, a file-size limit,
// and a closed standard input; and a safe save stopped by them, the limit with SIGXFSZ at its
// default. Each runs in a forked child whose
// exit code carries the outcome.
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

#include "loadout/LoadFile.h"
#include "loadout/SafeSave.h"
#include "tests/support/Described.h"
#include "tests/support/FolderContents.h"
#include "tests/support/PlainWrite.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/TempLoadFile.h"

namespace {

using loadout::BlockSet;
using loadout::FileResult;
using loadout::FileStatus;
using testsupport::RandomBlocks;
using testsupport::TempLoadFile;

// Exit codes of the children.
constexpr int Passed = 0;
constexpr int WrongOutcome = 1;
constexpr int SetupFailed = 2;

/** runs `child` in a forked process and gives its exit code, or -1 when it did not exit */
template <typename Child>
int ExitCodeOf(Child child) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(child());
  if (pid < 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A child whose set-up failed says nothing about the code under test: its case is skipped with
// the reason, and only a wrong outcome fails.
std::string DescribeExit(int code) {
  if (code == WrongOutcome) return "the child saw a wrong outcome";
  if (code == -1) return "the child did not exit";
  return "the child exited with " + std::to_string(code);
}

constexpr uid_t Nobody = 65534;

bool RunsAsRoot() { return ::geteuid() == 0; }

// As root every file is writable, so the child becomes nobody; anyone else is already bound
// by the file's mode.
bool DropToNobody() {
  if (!RunsAsRoot()) return true;
  return ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
}

struct ModeCase {
  const char* Name;
  mode_t Mode;
  bool MayOpen;
  // The mode refuses only users other than the owner, so the test must be able to become one.
  bool NeedsAnotherUser = false;
  // When it may not: the system's EACCES, or the mode's own word for a file nobody may write.
  FileStatus Refusal = FileStatus::CannotOpen;
};

class FileModeForOtherUser : public ::testing::TestWithParam<ModeCase> {};

TEST_P(FileModeForOtherUser, DecidesWhetherReadAndWriteMayOpen) {
  const ModeCase c = GetParam();
  if (c.NeedsAnotherUser && !RunsAsRoot()) {
    GTEST_SKIP() << "only root can act as a user other than the file's owner; "
                    "ReadOnlyForAll shows the refusal to the owner";
  }
  const BlockSet stored = RandomBlocks(40);
  TempLoadFile file(1024, stored, 41);
  ASSERT_TRUE(file.Made());
  ASSERT_EQ(::chmod(file.Directory().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(file.Path().c_str(), c.Mode), 0);

  const int code = ExitCodeOf([&] {
    if (!DropToNobody()) return SetupFailed;
    // The file must be reachable, so that only its mode can stop the open.
    const int probe = ::open(file.Path().c_str(), O_RDONLY | O_CLOEXEC);
    if (probe < 0) return SetupFailed;
    ::close(probe);

    const BlockSet before = RandomBlocks(42);
    BlockSet blocks = before;
    const FileResult read = loadout::ReadLoadout(file.Path(), blocks);
    const FileResult write = testsupport::WriteLoadout(file.Path(), RandomBlocks(43));
    const bool asExpected =
        c.MayOpen ? read.Ok() && blocks == stored && write.Ok()
                  : read.Status == c.Refusal &&
                        (c.Refusal != FileStatus::CannotOpen || read.Detail.Number == EACCES) &&
                        blocks == before && write.Status == FileStatus::CannotOpen;
    return asExpected ? Passed : WrongOutcome;
  });

  if (code == SetupFailed) GTEST_SKIP() << "the child could not become nobody or reach the file";
  EXPECT_EQ(code, Passed) << DescribeExit(code);
  if (!c.MayOpen) {
    EXPECT_EQ(file.Bytes(), file.Original());
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, FileModeForOtherUser,
                         ::testing::Values(ModeCase{"ReadOnlyForOthers", 0644, false, true},
                                           ModeCase{"ReadOnlyForAll", 0444, false, false,
                                                    FileStatus::ReadOnly},
                                           ModeCase{"WritableForAll", 0666, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LoadFile, WorksWhenTheFileGetsDescriptorZero) {
  const BlockSet stored = RandomBlocks(60);
  TempLoadFile file(1024, stored, 61);
  ASSERT_TRUE(file.Made());
  const BlockSet written = RandomBlocks(62);

  const int code = ExitCodeOf([&] {
    ::close(0);
    const int probe = ::open("/dev/null", O_RDONLY);
    if (probe != 0 || ::close(probe) != 0) return SetupFailed;
    BlockSet blocks{};
    const bool read = loadout::ReadLoadout(file.Path(), blocks).Ok() && blocks == stored;
    const bool write = testsupport::WriteLoadout(file.Path(), written).Ok();
    // Descriptor 0 must be free again: it was used and closed, not leaked.
    const int next = ::open("/dev/null", O_RDONLY);
    return read && write && next == 0 ? Passed : WrongOutcome;
  });

  if (code == SetupFailed) GTEST_SKIP() << "the child could not give descriptor 0 to a file";
  EXPECT_EQ(code, Passed) << DescribeExit(code);
  for (int g = 0; g < loadout::GroupCount; ++g)
    EXPECT_EQ(file.BlockAt(g), written[g]) << "group " << g;
}

/**
 * in the child: no write may reach `limit` bytes into a file; SIGXFSZ keeps its default, which
 * ends the child, so a save must not write into the limit at all
 */
bool LimitFileSize(rlim_t limit) {
  const rlimit limits{limit, limit};
  return std::signal(SIGXFSZ, SIG_DFL) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &limits) == 0;
}

// Both make the backup's copy impossible while the file itself stays writable: a folder that
// takes no new name, and a copy that outgrows the file-size limit (which binds root as well).
enum class BackupObstacle { FolderNotWritable, FileLargerThanTheSizeLimit };

class SafeSaveWithoutBackup : public ::testing::TestWithParam<BackupObstacle> {};

TEST_P(SafeSaveWithoutBackup, WritesNothingAndSaysWhy) {
  const BlockSet stored = RandomBlocks(70);
  TempLoadFile file(1024, stored, 71);
  ASSERT_TRUE(file.Made());
  const bool folder = GetParam() == BackupObstacle::FolderNotWritable;
  if (folder) {
    ASSERT_EQ(::chmod(file.Path().c_str(), 0666), 0);
    ASSERT_EQ(::chmod(file.Directory().c_str(), 0555), 0);
  }

  const int code = ExitCodeOf([&] {
    if (folder ? !DropToNobody() : !LimitFileSize(1000)) return SetupFailed;
    const loadout::SaveResult result = loadout::SaveLoadout(file.Path(), RandomBlocks(72), stored);
    const bool asExpected = folder ? result.Status == FileStatus::BackupFailed &&
                                         result.Detail.Cause == loadout::FailureCause::System &&
                                         result.Detail.Number == EACCES
                                   : result.Status == FileStatus::OverSizeLimit &&
                                         result.Detail.Step == loadout::FailedStep::BackupCopy &&
                                         result.Detail.Limit == 1000 && result.Detail.End == 1024;
    return asExpected && result.File == loadout::FileNow::AsBefore ? Passed : WrongOutcome;
  });
  ASSERT_EQ(::chmod(file.Directory().c_str(), 0700), 0);

  if (code == SetupFailed) GTEST_SKIP() << "the child could not become nobody or limit its files";
  EXPECT_EQ(code, Passed) << DescribeExit(code);
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_EQ(testsupport::FolderEntries(file.Directory()), std::vector<std::string>{"quorix4.wld"});
}

INSTANTIATE_TEST_SUITE_P(Obstacles, SafeSaveWithoutBackup,
                         ::testing::Values(BackupObstacle::FolderNotWritable,
                                           BackupObstacle::FileLargerThanTheSizeLimit),
                         [](const auto& info) {
                           return info.param == BackupObstacle::FolderNotWritable
                                      ? std::string("FolderNotWritable")
                                      : std::string("FileLargerThanTheSizeLimit");
                         });

struct SaveFailureCase {
  const char* Name;
  rlim_t Limit;  // the first byte position the save may not write
};

class SafeSaveStoppedByFileSizeLimit : public ::testing::TestWithParam<SaveFailureCase> {};

// The limit binds by position, so it would stop a write into a file that is already long
// enough: the save sees it first and writes nothing.
TEST_P(SafeSaveStoppedByFileSizeLimit, WritesNothingKeepsTheBackupAndTheNextSaveCompletes) {
  const SaveFailureCase c = GetParam();
  const BlockSet stored = RandomBlocks(80);
  TempLoadFile file(1024, stored, 81);
  ASSERT_TRUE(file.Made());
  ASSERT_TRUE(loadout::SaveLoadout(file.Path(), stored, stored).Ok());
  const std::vector<std::uint8_t> backup = testsupport::FileBytes(file.Path() + ".bak");
  const BlockSet ours = RandomBlocks(82);

  const int code = ExitCodeOf([&] {
    if (!LimitFileSize(c.Limit)) return SetupFailed;
    const loadout::SaveResult result = loadout::SaveLoadout(file.Path(), ours, stored);
    return result.Status == FileStatus::OverSizeLimit &&
                   result.Detail.Step == loadout::FailedStep::Write &&
                   result.Detail.Limit == static_cast<std::int64_t>(c.Limit) &&
                   result.Detail.End == 898 && result.File == loadout::FileNow::AsBefore
               ? Passed
               : WrongOutcome;
  });

  if (code == SetupFailed) GTEST_SKIP() << "the child could not lower its file-size limit";
  EXPECT_EQ(code, Passed) << DescribeExit(code);
  EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
  EXPECT_EQ(testsupport::FileBytes(file.Path() + ".bak"), backup);
  // Nothing was written: every group is as it was.
  for (int g = 0; g < loadout::GroupCount; ++g)
    EXPECT_EQ(file.BlockAt(g), stored[g]) << "group " << g;
  const loadout::SaveResult next = loadout::SaveLoadout(file.Path(), ours, stored);
  EXPECT_TRUE(next.Ok()) << testsupport::Described(next);
  BlockSet saved{};
  ASSERT_TRUE(loadout::ReadLoadout(file.Path(), saved).Ok());
  EXPECT_EQ(saved, ours);
  EXPECT_EQ(testsupport::FileBytes(file.Path() + ".bak"), backup);
}

INSTANTIATE_TEST_SUITE_P(Limits, SafeSaveStoppedByFileSizeLimit,
                         ::testing::Values(SaveFailureCase{"AtTheFirstBlock", 354},
                                           SaveFailureCase{"AtTheSecondBlock", 466},
                                           SaveFailureCase{"AtTheThirdBlock", 578},
                                           SaveFailureCase{"AtTheFourthBlock", 690},
                                           SaveFailureCase{"AtTheFifthBlock", 802},
                                           SaveFailureCase{"InsideTheSecondBlock", 500}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
