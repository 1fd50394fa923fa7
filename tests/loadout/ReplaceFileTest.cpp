// SPDX-License-Identifier: GPL-3.0-or-later
// A whole file written so that an existing one is replaced only completely: on every failure
// and on a kill the old content stays, and no temporary is left behind but by a kill.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "loadout/ReplaceFile.h"
#include "tests/support/Described.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FolderContents.h"
#include "tests/support/SaveSteps.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::FileBytes;
using testsupport::FolderEntries;
using testsupport::PermissionBits;
using testsupport::StoreFile;
using testsupport::TempDir;

// The file's bytes expected for a text, one byte per char.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

const std::string Old = "group 0  pylons 1 9\n";
// New is 51 bytes, while three copies of Old are 60, so replacing them checks that the file is cut
// to the new length.
const std::string New = "group 1  pylons 2 8\n  slot  0  racks   3  05 MK-82\n";

TEST(ReplaceFile, WritesANewFileWithTheUsualPermissions) {
  TempDir dir;
  // With umask 022 set for the call, a new file is expected to come out as 0644.
  const mode_t mask = ::umask(022);
  const loadout::FileResult result = loadout::ReplaceFile(dir.File("out.txt"), New);
  ::umask(mask);
  ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
  EXPECT_EQ(FileBytes(dir.File("out.txt")), Bytes(New));
  EXPECT_EQ(PermissionBits(dir.File("out.txt")), mode_t{0644});
  // The folder holds only the file, so no temporary is left after a success.
  EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"out.txt"});
}

TEST(ReplaceFile, ReplacesAnExistingFileKeepingItsPermissions) {
  TempDir dir;
  ASSERT_TRUE(StoreFile(dir.File("out.txt"), Old + Old + Old));
  // 0640 differs from what the umask would give a new file, so the check shows the old mode was
  // carried over.
  ASSERT_EQ(::chmod(dir.File("out.txt").c_str(), 0640), 0);
  ASSERT_TRUE(loadout::ReplaceFile(dir.File("out.txt"), New).Ok());
  EXPECT_EQ(FileBytes(dir.File("out.txt")), Bytes(New));
  EXPECT_EQ(PermissionBits(dir.File("out.txt")), mode_t{0640});
  EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"out.txt"});
}

TEST(ReplaceFile, WritesThroughASymbolicLinkWhichStaysALink) {
  TempDir dir;
  ASSERT_TRUE(StoreFile(dir.File("real.txt"), Old));
  ASSERT_EQ(::symlink("real.txt", dir.File("link.txt").c_str()), 0);
  ASSERT_TRUE(loadout::ReplaceFile(dir.File("link.txt"), New).Ok());
  struct stat status {};
  ASSERT_EQ(::lstat(dir.File("link.txt").c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  // The link's target gets the new bytes and the name stays a link, so the link is resolved and
  // never replaced by a regular file.
  EXPECT_EQ(FileBytes(dir.File("real.txt")), Bytes(New));
}

TEST(ReplaceFile, RefusesAFolderAndAMissingFolder) {
  TempDir dir;
  ASSERT_EQ(::mkdir(dir.File("folder").c_str(), 0755), 0);
  const loadout::FileResult folder = loadout::ReplaceFile(dir.File("folder"), New);
  EXPECT_FALSE(folder.Ok());
  EXPECT_EQ(folder.Detail.Cause, loadout::FailureCause::NotRegular);
  const loadout::FileResult missing = loadout::ReplaceFile(dir.File("none/out.txt"), New);
  EXPECT_FALSE(missing.Ok());
  EXPECT_EQ(missing.Detail.Cause, loadout::FailureCause::System);
  EXPECT_EQ(missing.Detail.Number, ENOENT);
  // Neither refusal leaves anything new in the folder.
  EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"folder"});
}

// A write the file-size limit would stop, and a failing fsync: the old file whole, no temporary.
TEST(ReplaceFile, AFailedWriteOrSyncLeavesTheOldFileWhole) {
  // One run injects EIO into the save's Backup step, and the other sets an 8-byte size limit that
  // the 51-byte New exceeds. Each fault object lives only in its branch, so it is gone before the
  // checks.
  for (const bool sync : {false, true}) {
    TempDir dir;
    ASSERT_TRUE(StoreFile(dir.File("out.txt"), Old));
    loadout::FileResult result;
    if (sync) {
      testsupport::SaveStepFault fault(testsupport::SaveStep::Backup, EIO);
      result = loadout::ReplaceFile(dir.File("out.txt"), New);
      // The fault must have fired exactly once, so the failure comes from it and not from
      // elsewhere.
      EXPECT_EQ(fault.Failed(), 1);
    } else {
      testsupport::FileSizeLimit limit(8);
      ASSERT_TRUE(limit.Set());
      result = loadout::ReplaceFile(dir.File("out.txt"), New);
    }
    EXPECT_FALSE(result.Ok()) << sync;
    if (sync) {
      EXPECT_EQ(result.Detail.Cause, loadout::FailureCause::System);
      EXPECT_EQ(result.Detail.Number, EIO);
    } else {
      // The detail names the Replace step, the limit of 8, and 51 as the end the write needed to
      // reach.
      EXPECT_EQ(result.Detail, (loadout::FailureDetail{.Step = loadout::FailedStep::Replace,
                                                       .Limit = 8,
                                                       .End = std::int64_t(New.size())}));
    }
    EXPECT_EQ(FileBytes(dir.File("out.txt")), Bytes(Old));
    // No temporary remains after either failure.
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"out.txt"});
  }
}

TEST(ReplaceFile, AKillBeforeTheRenameLeavesTheOldFileWhole) {
  TempDir dir;
  ASSERT_TRUE(StoreFile(dir.File("out.txt"), Old));
  // KillInside must report that it reached the Backup step. Its cast result is discarded, as
  // ReplaceFile's return is not expected to be seen after the kill.
  ASSERT_TRUE(testsupport::KillInside(testsupport::SaveStep::Backup, [&] {
    static_cast<void>(loadout::ReplaceFile(dir.File("out.txt"), New));
  }));
  // The folder is not checked here, since a kill may leave a temporary behind.
  EXPECT_EQ(FileBytes(dir.File("out.txt")), Bytes(Old));
}

}  // namespace
