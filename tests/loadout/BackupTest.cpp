// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "loadout/Backup.h"
#include "tests/support/FolderContents.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/TempLoadFile.h"

namespace {

using loadout::FileResult;
using testsupport::FileBytes;
using testsupport::FolderEntries;
using testsupport::PermissionBits;
using testsupport::RandomBlocks;
using testsupport::TempLoadFile;

const std::vector<std::string> FileAndBackup{"quorix4.wld", "quorix4.wld.bak"};

class BackupOfMode : public ::testing::TestWithParam<mode_t> {};

TEST_P(BackupOfMode, IsAWholeCopyWithTheSameModeAndNoTemporary) {
  TempLoadFile file(5000, RandomBlocks(1), 2);
  ASSERT_TRUE(file.Made());
  ASSERT_EQ(::chmod(file.Path().c_str(), GetParam()), 0);

  const FileResult result = loadout::MakeBackupOnce(file.Path());

  ASSERT_TRUE(result.Ok()) << result.Reason;
  EXPECT_EQ(loadout::BackupPath(file.Path()), file.Path() + ".bak");
  EXPECT_EQ(FileBytes(file.Path() + ".bak"), file.Original());
  EXPECT_EQ(PermissionBits(file.Path() + ".bak"), GetParam());
  EXPECT_EQ(FolderEntries(file.Directory()), FileAndBackup);
  EXPECT_EQ(file.Bytes(), file.Original());
}

INSTANTIATE_TEST_SUITE_P(Modes, BackupOfMode, ::testing::Values(0600, 0640, 0644, 0664, 0755, 0444),
                         [](const auto& info) {
                           return "Mode0" + std::to_string(info.param / 64) +
                                  std::to_string(info.param / 8 % 8) +
                                  std::to_string(info.param % 8);
                         });

TEST(Backup, KeepsTheOldestOriginalWhenTheFileChangesAndIsBackedUpAgain) {
  TempLoadFile file(1024, RandomBlocks(3), 4);
  ASSERT_TRUE(file.Made());
  const std::vector<std::uint8_t> oldest = file.Original();
  ASSERT_TRUE(loadout::MakeBackupOnce(file.Path()).Ok());
  ASSERT_TRUE(file.WriteBlocks(RandomBlocks(5)));

  const FileResult again = loadout::MakeBackupOnce(file.Path());

  EXPECT_TRUE(again.Ok()) << again.Reason;
  EXPECT_EQ(FileBytes(file.Path() + ".bak"), oldest);
  EXPECT_EQ(FolderEntries(file.Directory()), FileAndBackup);
}

// Whatever already has the backup's name was put there by the user or an earlier save. Only a
// regular file of its own counts as the backup.
enum class Occupant { OtherFile, Folder, DanglingLink, LinkToAFile };

class BackupNameTaken : public ::testing::TestWithParam<Occupant> {};

TEST_P(BackupNameTaken, LeavesWhatHasTheNameAndSucceedsOnlyForARegularFile) {
  TempLoadFile file(1024, RandomBlocks(6), 7);
  ASSERT_TRUE(file.Made());
  const std::string backup = file.Path() + ".bak";
  switch (GetParam()) {
    case Occupant::OtherFile: std::ofstream(backup) << "user's own"; break;
    case Occupant::Folder: ASSERT_EQ(::mkdir(backup.c_str(), 0755), 0); break;
    case Occupant::DanglingLink: ASSERT_EQ(::symlink("nowhere", backup.c_str()), 0); break;
    case Occupant::LinkToAFile: ASSERT_EQ(::symlink("quorix4.wld", backup.c_str()), 0); break;
  }

  const FileResult result = loadout::MakeBackupOnce(file.Path());

  if (GetParam() == Occupant::OtherFile) {
    EXPECT_TRUE(result.Ok()) << result.Reason;
  } else {
    EXPECT_EQ(result.Status, loadout::FileStatus::BackupFailed);
    EXPECT_EQ(result.Reason, backup + " exists and is not a regular file");
  }
  EXPECT_EQ(FolderEntries(file.Directory()), FileAndBackup);
  struct stat status {};
  ASSERT_EQ(::lstat(backup.c_str(), &status), 0);
  switch (GetParam()) {
    case Occupant::OtherFile: EXPECT_EQ(FileBytes(backup).size(), 10u); break;
    case Occupant::Folder: EXPECT_TRUE(S_ISDIR(status.st_mode)); break;
    case Occupant::DanglingLink:
    case Occupant::LinkToAFile: EXPECT_TRUE(S_ISLNK(status.st_mode)); break;
  }
}

INSTANTIATE_TEST_SUITE_P(Occupants, BackupNameTaken,
                         ::testing::Values(Occupant::OtherFile, Occupant::Folder,
                                           Occupant::DanglingLink, Occupant::LinkToAFile),
                         [](const auto& info) {
                           switch (info.param) {
                             case Occupant::OtherFile: return std::string("OtherFile");
                             case Occupant::Folder: return std::string("Folder");
                             case Occupant::DanglingLink: return std::string("DanglingLink");
                             case Occupant::LinkToAFile: return std::string("LinkToAFile");
                           }
                           return std::string();
                         });

// A save killed while it copied left its temporary; the next backup removes it, and only it.
TEST(Backup, RemovesTheTemporaryOfAKilledSave) {
  TempLoadFile file(1024, RandomBlocks(8), 9);
  ASSERT_TRUE(file.Made());
  std::ofstream(file.Path() + ".bak.Ab3xYz") << "half a copy";
  std::ofstream(file.Path() + ".bak.notes") << "the user's";
  ASSERT_EQ(::symlink("nowhere", (file.Path() + ".bak.Link00").c_str()), 0);

  const FileResult result = loadout::MakeBackupOnce(file.Path());

  ASSERT_TRUE(result.Ok()) << result.Reason;
  EXPECT_EQ(FolderEntries(file.Directory()),
            (std::vector<std::string>{"quorix4.wld", "quorix4.wld.bak", "quorix4.wld.bak.Link00",
                                      "quorix4.wld.bak.notes"}));
  EXPECT_EQ(FileBytes(file.Path() + ".bak"), file.Original());
}

TEST(Backup, OfAMissingFileFailsAndLeavesNothing) {
  TempLoadFile file(1024);
  ASSERT_TRUE(file.Made());
  ASSERT_EQ(::unlink(file.Path().c_str()), 0);

  const FileResult result = loadout::MakeBackupOnce(file.Path());

  EXPECT_EQ(result.Status, loadout::FileStatus::BackupFailed);
  EXPECT_EQ(result.Reason, std::strerror(ENOENT));
  EXPECT_TRUE(FolderEntries(file.Directory()).empty());
}

}  // namespace
