// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "loadout/SafeSave.h"
#include "tests/support/DataSyncFault.h"
#include "tests/support/Described.h"
#include "tests/support/FolderContents.h"
#include "tests/support/PlainWrite.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/TempLoadFile.h"

namespace {

using loadout::BlockSet;
using loadout::FileResult;
using loadout::FileStatus;
using testsupport::FileBytes;
using testsupport::FolderEntries;
using testsupport::RandomBlocks;
using testsupport::TempLoadFile;

// The folder listing expected once a save has made its backup: the load file and the file with
// ".bak" appended to its name, and nothing else.
const std::vector<std::string> FileAndBackup{"quorix4.wld", "quorix4.wld.bak"};

// The first save copies the whole original file to the ".bak" path before writing the new blocks,
// so the backup matches the original bytes, including those outside the blocks.
TEST(SaveLoadout, WritesTheBlocksAfterBackingUpTheOriginal) {
  const BlockSet stored = RandomBlocks(1);
  TempLoadFile file(2000, stored, 2);
  ASSERT_TRUE(file.Made());
  const BlockSet ours = RandomBlocks(3);

  const loadout::SaveResult result = loadout::SaveLoadout(file.Path(), ours, stored);

  ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
  EXPECT_TRUE(result.BackupMade);
  EXPECT_EQ(file.Blocks(), ours);
  EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
  EXPECT_EQ(FileBytes(file.Path() + ".bak"), file.Original());
  EXPECT_EQ(FolderEntries(file.Directory()), FileAndBackup);
}

TEST(SaveLoadout, LaterSavesLeaveTheBackupOfTheOriginal) {
  const BlockSet stored = RandomBlocks(4);
  TempLoadFile file(1024, stored, 5);
  ASSERT_TRUE(file.Made());
  const BlockSet first = RandomBlocks(6);
  const BlockSet second = RandomBlocks(7);
  ASSERT_TRUE(loadout::SaveLoadout(file.Path(), first, stored).Ok());

  // The second save passes the first save's blocks as what it expects on disk. The backup already
  // exists, so BackupMade is false and the backup still holds the original file rather than the
  // first save's result.
  const loadout::SaveResult result = loadout::SaveLoadout(file.Path(), second, first);

  ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
  EXPECT_FALSE(result.BackupMade);
  EXPECT_EQ(file.Blocks(), second);
  EXPECT_EQ(FileBytes(file.Path() + ".bak"), file.Original());
}

// What another program did to the file between our Read and our Save.
struct OtherWriterCase {
  const char* Name;
  void (*Write)(TempLoadFile& file);
  // Whether SaveLoadout reports ChangedOnDisk; when it does, it must leave the file byte for byte
  // as the other writer left it.
  bool Noticed;
  bool Overwritable;  // a file cut short holds no load-out to overwrite; it is not rebuilt
};

void ChangeOneBlockByte(TempLoadFile& file) {
  BlockSet blocks = file.Blocks();
  // Flips the lowest bit of one byte inside block 3, so the blocks on disk no longer equal the
  // stored ones.
  blocks[3].Racks[31] ^= 1;
  ASSERT_TRUE(file.WriteBlocks(blocks));
}

// Cuts the 1024-byte file to 800 bytes; the case name places that cut inside the last block.
void CutShort(TempLoadFile& file) { ASSERT_EQ(::truncate(file.Path().c_str(), 800), 0); }

void ChangeBytesOutsideBlocks(TempLoadFile& file) {
  std::fstream out(file.Path(), std::ios::binary | std::ios::in | std::ios::out);
  // The case expects these changes to go unnoticed, so each offset lies outside the blocks. The
  // save still succeeds over them.
  for (const std::streamoff at : {0, 450, 897 + 1, 1023}) {
    out.seekp(at);
    out.put('\x5A');
  }
  ASSERT_TRUE(out.good());
}

class OtherWriter : public ::testing::TestWithParam<OtherWriterCase> {};

// SaveLoadout compares only the blocks on disk with the stored ones it is given. On a mismatch it
// writes nothing and makes no backup, so the folder still holds the file alone.
TEST_P(OtherWriter, IsNoticedOnlyInTheBlocksAndThenNothingIsWritten) {
  const OtherWriterCase c = GetParam();
  const BlockSet stored = RandomBlocks(10);
  TempLoadFile file(1024, stored, 11);
  ASSERT_TRUE(file.Made());
  c.Write(file);
  const std::vector<std::uint8_t> theirs = file.Bytes();
  const BlockSet ours = RandomBlocks(12);

  const loadout::SaveResult result = loadout::SaveLoadout(file.Path(), ours, stored);

  if (c.Noticed) {
    EXPECT_EQ(result.Status, FileStatus::ChangedOnDisk);
    EXPECT_EQ(file.Bytes(), theirs);
    EXPECT_EQ(FolderEntries(file.Directory()), std::vector<std::string>{"quorix4.wld"});
  } else {
    EXPECT_TRUE(result.Ok()) << testsupport::Described(result);
    EXPECT_EQ(file.Blocks(), ours);
  }
}

TEST_P(OtherWriter, IsOverwrittenWhenTheUserSaysSo) {
  const BlockSet stored = RandomBlocks(13);
  TempLoadFile file(1024, stored, 14);
  ASSERT_TRUE(file.Made());
  GetParam().Write(file);
  const std::vector<std::uint8_t> theirs = file.Bytes();
  const BlockSet ours = RandomBlocks(15);

  // OverwriteLoadout is given no expected blocks, so it writes over whatever the other program
  // left. Its backup therefore holds the other program's bytes.
  const loadout::SaveResult result = loadout::OverwriteLoadout(file.Path(), ours);

  // A file cut short is refused with TooShort and left as it is, with no backup beside it.
  if (!GetParam().Overwritable) {
    EXPECT_EQ(result.Status, FileStatus::TooShort);
    EXPECT_EQ(file.Bytes(), theirs);
    EXPECT_EQ(FolderEntries(file.Directory()), std::vector<std::string>{"quorix4.wld"});
    return;
  }
  ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
  EXPECT_EQ(file.Blocks(), ours);
  EXPECT_EQ(FileBytes(file.Path() + ".bak"), theirs);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, OtherWriter,
    ::testing::Values(OtherWriterCase{"OneByteOfOneBlock", ChangeOneBlockByte, true, true},
                      OtherWriterCase{"FileCutShortInTheLastBlock", CutShort, true, false},
                      OtherWriterCase{"OnlyBytesOutsideTheBlocks", ChangeBytesOutsideBlocks, false,
                                      true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SaveLoadout, IntoAVanishedFileCreatesNothing) {
  const BlockSet stored = RandomBlocks(16);
  TempLoadFile file(1024, stored, 17);
  ASSERT_TRUE(file.Made());
  // The file is removed before either save. Both calls then report CannotOpen and leave the folder
  // empty, so neither recreates the file nor makes a backup.
  ASSERT_EQ(::unlink(file.Path().c_str()), 0);

  EXPECT_EQ(loadout::SaveLoadout(file.Path(), RandomBlocks(18), stored).Status,
            FileStatus::CannotOpen);
  EXPECT_EQ(loadout::OverwriteLoadout(file.Path(), RandomBlocks(18)).Status,
            FileStatus::CannotOpen);
  EXPECT_TRUE(FolderEntries(file.Directory()).empty());
}

// The blocks may well be in the file's cache, but the disk has not confirmed them.
TEST(Save, ReportsAFailedSyncAndCompletesOnceTheSyncWorks) {
  const BlockSet stored = RandomBlocks(20);
  TempLoadFile file(1024, stored, 21);
  ASSERT_TRUE(file.Made());
  const BlockSet ours = RandomBlocks(22);
  {
    const testsupport::DataSyncFault fault(EIO);
    const loadout::SaveResult save = loadout::SaveLoadout(file.Path(), ours, stored);
    const FileResult write = testsupport::WriteLoadout(file.Path(), ours);
    EXPECT_EQ(save.Status, FileStatus::IoError);
    EXPECT_EQ(save.Detail, loadout::SystemDetail(loadout::FailedStep::Sync, EIO));
    EXPECT_EQ(write.Status, FileStatus::IoError);
    EXPECT_EQ(write.Detail.Number, EIO);
    // While the fault is in scope, each data sync fails with EIO. The count of 2 is one sync from
    // the safe save and one from the plain write.
    EXPECT_EQ(fault.Failed(), 2);
  }
  // The expected blocks are read back from the file, because the failed sync may already have left
  // ours there. This save must then sync them and succeed.
  const loadout::SaveResult next = loadout::SaveLoadout(file.Path(), ours, file.Blocks());
  EXPECT_TRUE(next.Ok()) << testsupport::Described(next);
  EXPECT_EQ(file.Blocks(), ours);
  // The backup still holds the original bytes after both the failed save and the plain write.
  EXPECT_EQ(FileBytes(file.Path() + ".bak"), file.Original());
}

}  // namespace
