// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "loadout/Backup.h"
#include "loadout/SafeSave.h"
#include "tests/support/Described.h"
#include "tests/support/FolderContents.h"
#include "tests/support/PlainWrite.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/TempLoadFile.h"

namespace {

using loadout::FileResult;
using testsupport::FileBytes;
using testsupport::FolderEntries;
using testsupport::PermissionBits;
using testsupport::RandomBlocks;
using testsupport::TempLoadFile;

// The folder's entries after a backup: the file and its ".bak" and nothing else, so a temporary
// left behind or a second copy fails the comparison.
const std::vector<std::string> FileAndBackup{"quorix4.wld", "quorix4.wld.bak"};

class BackupOfMode : public ::testing::TestWithParam<mode_t> {};

// The mode is set before the backup, including 0444, so a file without write permission is still
// backed up; the copy must carry the same permission bits, hold the original bytes, and leave the
// source untouched.
TEST_P(BackupOfMode, IsAWholeCopyWithTheSameModeAndNoTemporary) {
  TempLoadFile file(5000, RandomBlocks(1), 2);
  ASSERT_TRUE(file.Made());
  ASSERT_EQ(::chmod(file.Path().c_str(), GetParam()), 0);

  const FileResult result = testsupport::MakeBackupOnce(file.Path());

  ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
  EXPECT_EQ(loadout::BackupPath(file.Path()), file.Path() + ".bak");
  EXPECT_EQ(FileBytes(file.Path() + ".bak"), file.Original());
  EXPECT_EQ(PermissionBits(file.Path() + ".bak"), GetParam());
  EXPECT_EQ(FolderEntries(file.Directory()), FileAndBackup);
  EXPECT_EQ(file.Bytes(), file.Original());
}

INSTANTIATE_TEST_SUITE_P(Modes, BackupOfMode, ::testing::Values(0600, 0640, 0644, 0664, 0755, 0444),
                         [](const auto& info) {
                           // Splits the mode into its octal digits for the test name: 0640 is 416,
                           // so 416/64 = 6, 416/8%8 = 4 and 416%8 = 0, giving "Mode0640".
                           return "Mode0" + std::to_string(info.param / 64) +
                                  std::to_string(info.param / 8 % 8) +
                                  std::to_string(info.param % 8);
                         });

TEST(Backup, KeepsTheOldestOriginalWhenTheFileChangesAndIsBackedUpAgain) {
  TempLoadFile file(1024, RandomBlocks(3), 4);
  ASSERT_TRUE(file.Made());
  const std::vector<std::uint8_t> oldest = file.Original();
  ASSERT_TRUE(testsupport::MakeBackupOnce(file.Path()).Ok());
  // The file now holds other blocks, so a second backup that copied again would replace the oldest
  // bytes.
  ASSERT_TRUE(file.WriteBlocks(RandomBlocks(5)));

  const FileResult again = testsupport::MakeBackupOnce(file.Path());

  // Finding a backup already there is a success, not a failure, and the backup keeps the first
  // bytes.
  EXPECT_TRUE(again.Ok()) << testsupport::Described(again);
  EXPECT_EQ(FileBytes(file.Path() + ".bak"), oldest);
  EXPECT_EQ(FolderEntries(file.Directory()), FileAndBackup);
}

// Whatever already has the backup's name was put there by the user or an earlier save. Only a
// regular file of its own that reads as a load data file counts as the backup; nothing else
// there is ever changed.
enum class Occupant { OtherFile, Folder, DanglingLink, LinkToAFile };

class BackupNameTaken : public ::testing::TestWithParam<Occupant> {};

TEST_P(BackupNameTaken, LeavesWhatHasTheNameAndSucceedsOnlyForAnOriginal) {
  TempLoadFile file(1024, RandomBlocks(6), 7);
  ASSERT_TRUE(file.Made());
  const std::string backup = file.Path() + ".bak";
  switch (GetParam()) {
    // The temporary stream writes "user's own", ten bytes; that length is the Size expected in the
    // detail and checked again below.
    case Occupant::OtherFile: std::ofstream(backup) << "user's own"; break;
    case Occupant::Folder: ASSERT_EQ(::mkdir(backup.c_str(), 0755), 0); break;
    case Occupant::DanglingLink: ASSERT_EQ(::symlink("nowhere", backup.c_str()), 0); break;
    // The link names the load file itself, so following it would reach a regular load data file;
    // it still counts as not regular and is left alone.
    case Occupant::LinkToAFile: ASSERT_EQ(::symlink("quorix4.wld", backup.c_str()), 0); break;
  }

  const FileResult result = testsupport::MakeBackupOnce(file.Path());

  // An ordinary file that is not a load data file is reported as NotABackup with its size; a
  // folder or either link is a BackupFailed for the copy step.
  if (GetParam() == Occupant::OtherFile) {
    EXPECT_EQ(result.Status, loadout::FileStatus::NotABackup);
    EXPECT_EQ(result.Detail,
              (loadout::FailureDetail{.Path = backup, .Size = 10, .Backup = backup}));
  } else {
    EXPECT_EQ(result.Status, loadout::FileStatus::BackupFailed);
    EXPECT_EQ(result.Detail, loadout::NotRegularDetail(loadout::FailedStep::BackupCopy, backup));
  }
  EXPECT_EQ(FolderEntries(file.Directory()), FileAndBackup);
  struct stat status {};
  // lstat examines the entry itself rather than what it points to, so both links are seen as links
  // and the dangling one does not fail here.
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
                           // Reached only for a value outside the four occupants.
                           return std::string();
                         });

// Copies of their own that users keep beside the file, named as they like: the first save
// makes its backup and touches none of them, whatever their name looks like.
class UsersOwnFile : public ::testing::TestWithParam<std::string> {};

TEST_P(UsersOwnFile, SurvivesTheFirstSaveByteForByte) {
  const loadout::BlockSet stored = RandomBlocks(8);
  TempLoadFile file(1024, stored, 9);
  ASSERT_TRUE(file.Made());
  // The user's file sits beside the load file, its name being the load file's name plus a suffix
  // that begins with ".bak".
  const std::string own = file.Path() + GetParam();
  std::ofstream(own) << "the user's own copy";
  const std::vector<std::uint8_t> ownBytes = FileBytes(own);

  // A real save with new blocks, so that the backup is made as part of it rather than on its own.
  const loadout::SaveResult result = loadout::SaveLoadout(file.Path(), RandomBlocks(10), stored);

  ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
  EXPECT_EQ(FileBytes(own), ownBytes);
  // Three entries: the save adds only ".bak" and removes or renames none of the user's files.
  EXPECT_EQ(
      FolderEntries(file.Directory()),
      (std::vector<std::string>{"quorix4.wld", "quorix4.wld.bak", "quorix4.wld" + GetParam()}));
  EXPECT_EQ(FileBytes(file.Path() + ".bak"), file.Original());
}

INSTANTIATE_TEST_SUITE_P(Names, UsersOwnFile,
                         ::testing::Values(".bak.before", ".bak.200101", ".bak.old", ".bak~",
                                           ".bak.1", ".bak.Ab3xYz", ".bak.notes"),
                         [](const auto& info) {
                           std::string name;
                           for (const char c : info.param)
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(Backup, OfAMissingFileFailsAndLeavesNothing) {
  TempLoadFile file(1024);
  ASSERT_TRUE(file.Made());
  // The file is made and then removed, so the folder exists but holds nothing to copy.
  ASSERT_EQ(::unlink(file.Path().c_str()), 0);

  const FileResult result = testsupport::MakeBackupOnce(file.Path());

  EXPECT_EQ(result.Status, loadout::FileStatus::BackupFailed);
  EXPECT_EQ(result.Detail.Cause, loadout::FailureCause::System);
  // The system's error number is kept in the detail; here it is the one for a missing file.
  EXPECT_EQ(result.Detail.Number, ENOENT);
  // Nothing at all is left behind: neither a backup nor a temporary.
  EXPECT_TRUE(FolderEntries(file.Directory()).empty());
}

}  // namespace
