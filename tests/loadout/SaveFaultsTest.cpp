// SPDX-License-Identifier: GPL-3.0-or-later
// The safe save under faults, on real files: kills at each of its steps, errors and short
// writes at its one write, two saves at once, a file cut during the save, odd backups and a
// backup that appears late. Afterwards the blocks are always all old or all new, and no byte
// outside them has changed.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "loadout/Backup.h"
#include "loadout/LoadFileHandle.h"
#include "loadout/SafeSave.h"
#include "tests/support/DataSyncFault.h"
#include "tests/support/Described.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FolderContents.h"
#include "tests/support/ParamName.h"
#include "tests/support/PlainWrite.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/SaveSteps.h"
#include "tests/support/TempDir.h"
#include "tests/support/TempLoadFile.h"

namespace {

using loadout::BlockSet;
using loadout::FileNow;
using loadout::FileStatus;
using loadout::SaveResult;
using testsupport::FileBytes;
using testsupport::FolderEntries;
using testsupport::RandomBlocks;
using testsupport::SaveStep;
using testsupport::TempLoadFile;

const std::vector<std::string> FileAndBackup{"quorix4.wld", "quorix4.wld.bak"};
const std::vector<std::string> FileAlone{"quorix4.wld"};

using loadout::FailedStep;
using loadout::FailureCause;
using loadout::FailureDetail;

// A kill at one step of a save, and what the file holds afterwards.
struct KillCase {
  const char* Name;
  SaveStep Step;
  bool NewBlocks;  // the write had happened
};

class KilledSave : public testing::TestWithParam<KillCase> {};

TEST_P(KilledSave, LeavesAllBlocksOldOrAllNewAndNothingToSweep) {
  const KillCase& c = GetParam();
  const BlockSet stored = RandomBlocks(1);
  TempLoadFile file(1024, stored, 2);
  ASSERT_TRUE(file.Made());
  const BlockSet ours = RandomBlocks(3);

  ASSERT_TRUE(testsupport::KillInside(
      c.Step, [&] { static_cast<void>(loadout::SaveLoadout(file.Path(), ours, stored)); }));

  EXPECT_EQ(file.Blocks(), c.NewBlocks ? ours : stored);
  EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
  // Nothing beside the file but, at most, a complete backup: the copy has no name until then.
  const std::vector<std::string> left = FolderEntries(file.Directory());
  EXPECT_TRUE(left == FileAlone || left == FileAndBackup) << testing::PrintToString(left);
  if (left == FileAndBackup) {
    EXPECT_EQ(FileBytes(loadout::BackupPath(file.Path())), file.Original());
  }
  // The kill freed the lock.
  const SaveResult next = loadout::SaveLoadout(file.Path(), RandomBlocks(4), file.Blocks());
  ASSERT_TRUE(next.Ok()) << testsupport::Described(next);
  EXPECT_EQ(file.Blocks(), RandomBlocks(4));
  EXPECT_EQ(FolderEntries(file.Directory()), FileAndBackup);
  EXPECT_EQ(FileBytes(loadout::BackupPath(file.Path())), file.Original());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KilledSave,
    testing::Values(KillCase{"while the backup is copied", SaveStep::Backup, false},
                    KillCase{"before the backup gets its name", SaveStep::Place, false},
                    KillCase{"before the backup's name is synced", SaveStep::FolderSync, false},
                    KillCase{"before the write", SaveStep::Write, false},
                    KillCase{"before the sync", SaveStep::Sync, true}),
    testsupport::ByName());

TEST(SaveFaults, AnErrorAtTheWriteLeavesTheFileAsItWas) {
  TempLoadFile file(1024, RandomBlocks(5), 6);
  ASSERT_TRUE(file.Made());
  SaveResult result;
  {
    const testsupport::SaveStepFault fault(SaveStep::Write, EIO);
    result = loadout::SaveLoadout(file.Path(), RandomBlocks(7), RandomBlocks(5));
    EXPECT_EQ(fault.Failed(), 1);
  }
  EXPECT_EQ(result.Status, FileStatus::WriteFailed);
  EXPECT_EQ(result.File, FileNow::AsBefore);
  EXPECT_EQ(result.Detail, loadout::SystemDetail(FailedStep::Write, EIO));
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_EQ(FileBytes(loadout::BackupPath(file.Path())), file.Original());
}

struct ShortWriteCase {
  const char* Name;
  std::size_t Taken;  // the bytes of the span the write takes before it stops, without error
};

class ShortPwrite : public testing::TestWithParam<ShortWriteCase> {};

// The undo's own write is cut short twice too, where it is long enough to be: it goes on.
TEST_P(ShortPwrite, IsPutBackAsItWasRead) {
  TempLoadFile file(1024, RandomBlocks(8), 9);
  ASSERT_TRUE(file.Made());
  ASSERT_TRUE(testsupport::MakeBackupOnce(file.Path()).Ok());
  const std::size_t taken = GetParam().Taken;
  std::vector<std::size_t> takes{taken};
  if (taken > 2) takes.insert(takes.end(), {taken / 2, taken / 4});
  SaveResult result;
  {
    const testsupport::ShortWrite cut(takes);
    result = loadout::SaveLoadout(file.Path(), RandomBlocks(10), RandomBlocks(8));
    EXPECT_EQ(cut.Cut(), static_cast<int>(takes.size()));
  }
  EXPECT_EQ(result.Status, FileStatus::WriteFailed);
  EXPECT_EQ(result.File, FileNow::AsBefore);
  EXPECT_EQ(result.Detail, (FailureDetail{.Cause = FailureCause::ShortWrite,
                                          .Step = FailedStep::Write,
                                          .Written = std::int64_t(GetParam().Taken),
                                          .Wanted = 544}));
  EXPECT_EQ(file.Bytes(), file.Original());
}

INSTANTIATE_TEST_SUITE_P(Cuts, ShortPwrite,
                         testing::Values(ShortWriteCase{"after one byte", 1},
                                         ShortWriteCase{"inside the second block", 146},
                                         ShortWriteCase{"in the gap before the fifth", 436},
                                         ShortWriteCase{"before the last byte", 543}),
                         testsupport::ByName());

// The backup's copy is written by plain writes: two cut short in a row, and it is still whole.
TEST(ShortWrites, TheBackupsCopyIsWhole) {
  TempLoadFile file(4096, RandomBlocks(8), 9);
  ASSERT_TRUE(file.Made());
  SaveResult result;
  {
    const testsupport::ShortWrite cut(std::vector<std::size_t>{1000, 500});
    result = loadout::SaveLoadout(file.Path(), RandomBlocks(10), RandomBlocks(8));
    EXPECT_EQ(cut.Cut(), 2);
  }
  ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
  EXPECT_EQ(FileBytes(loadout::BackupPath(file.Path())), file.Original());
  EXPECT_EQ(file.Blocks(), RandomBlocks(10));
}

// What the file holds then is read back under the lock, so the next save knows it for ours.
TEST(SaveFaults, AShortWriteThatCannotBeUndoneSaysWhatTheFileHolds) {
  const BlockSet stored = RandomBlocks(11);
  TempLoadFile file(1024, stored, 12);
  ASSERT_TRUE(file.Made());
  ASSERT_TRUE(testsupport::MakeBackupOnce(file.Path()).Ok());
  SaveResult result;
  {
    const testsupport::ShortWrite cut(246);
    const testsupport::DataSyncFault fault(EIO);  // the undoing is never made durable
    result = loadout::SaveLoadout(file.Path(), RandomBlocks(13), stored);
  }
  EXPECT_EQ(result.Status, FileStatus::WriteFailed);
  EXPECT_EQ(result.File, FileNow::Unsure);
  ASSERT_TRUE(result.Holds.has_value());
  EXPECT_EQ(*result.Holds, file.Blocks());
  EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
  const SaveResult next = loadout::SaveLoadout(file.Path(), RandomBlocks(13), *result.Holds);
  EXPECT_TRUE(next.Ok()) << testsupport::Described(next);
  EXPECT_EQ(file.Blocks(), RandomBlocks(13));
}

// Each child saves its own blocks over what both read; every write is slowed, so that the
// saves overlap. Without a lock both would write and both succeed.
TEST(SaveFaults, TwoSavesAtOnceLeaveOneWholeLoadoutAndTheLoserSaysSo) {
  constexpr int Runs = 30;
  for (int run = 0; run < Runs; ++run) {
    const BlockSet stored = RandomBlocks(20);
    TempLoadFile file(1024, stored, static_cast<std::uint32_t>(run));
    ASSERT_TRUE(file.Made());
    const BlockSet theirs[2] = {RandomBlocks(21 + 2 * run), RandomBlocks(22 + 2 * run)};
    pid_t children[2] = {};
    for (int i = 0; i < 2; ++i) {
      children[i] = ::fork();
      ASSERT_GE(children[i], 0);
      if (children[i] != 0) continue;
      const testsupport::AtSaveStep slow(
          SaveStep::Write, [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
      const SaveResult result = loadout::SaveLoadout(file.Path(), theirs[i], stored);
      ::_exit(result.Ok() ? 0 : result.Status == FileStatus::ChangedOnDisk ? 1 : 2);
    }
    int exits[2] = {};
    for (int i = 0; i < 2; ++i) {
      int status = 0;
      ASSERT_EQ(::waitpid(children[i], &status, 0), children[i]);
      ASSERT_TRUE(WIFEXITED(status));
      exits[i] = WEXITSTATUS(status);
    }
    ASSERT_EQ(exits[0] + exits[1], 1) << "run " << run << ": one wins, the other is told";
    EXPECT_EQ(file.Blocks(), theirs[exits[0] == 0 ? 0 : 1]) << "run " << run;
    EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
    EXPECT_EQ(FolderEntries(file.Directory()), FileAndBackup);
  }
}

// The test holds the lock as another save would, on its own open of the file.
TEST(SaveFaults, ALockHeldTooLongIsReportedAndNothingIsWritten) {
  TempLoadFile file(1024, RandomBlocks(30), 31);
  ASSERT_TRUE(file.Made());
  loadout::LoadFileHandle other;
  ASSERT_TRUE(other.Open(file.Path()).Ok());
  ASSERT_TRUE(other.Lock().Ok());

  const auto start = std::chrono::steady_clock::now();
  const SaveResult result = loadout::SaveLoadout(file.Path(), RandomBlocks(32), RandomBlocks(30));
  const auto waited = std::chrono::steady_clock::now() - start;

  EXPECT_EQ(result.Status, FileStatus::Busy);
  EXPECT_EQ(result.Detail.Step, FailedStep::Lock);
  EXPECT_GE(waited, loadout::SaveLockWait);
  EXPECT_LT(waited, loadout::SaveLockWait + std::chrono::seconds(2));
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_EQ(FolderEntries(file.Directory()), FileAlone);
  ASSERT_TRUE(other.Close().Ok());
  EXPECT_TRUE(loadout::SaveLoadout(file.Path(), RandomBlocks(32), RandomBlocks(30)).Ok());
}

TEST(SaveFaults, AFileCutDuringTheWriteIsReported) {
  TempLoadFile file(1024, RandomBlocks(40), 41);
  ASSERT_TRUE(file.Made());
  SaveResult result;
  {
    const testsupport::AtSaveStep cut(SaveStep::Write,
                                      [&] { ASSERT_EQ(::truncate(file.Path().c_str(), 0), 0); });
    result = loadout::SaveLoadout(file.Path(), RandomBlocks(42), RandomBlocks(40));
    EXPECT_TRUE(cut.Reached());
  }
  EXPECT_EQ(result.Status, FileStatus::ChangedDuringSave);
  EXPECT_EQ(result.Detail, (FailureDetail{.Size = 1024,
                                          .Cause = FailureCause::SizeChanged,
                                          .Step = FailedStep::Write,
                                          .SizeNow = 898}));
}

TEST(SaveFaults, AFileCutDuringTheBackupFailsItAndWritesNothing) {
  TempLoadFile file(1024, RandomBlocks(43), 44);
  ASSERT_TRUE(file.Made());
  SaveResult result;
  {
    const testsupport::AtSaveStep cut(SaveStep::Backup,
                                      [&] { ASSERT_EQ(::truncate(file.Path().c_str(), 0), 0); });
    result = loadout::SaveLoadout(file.Path(), RandomBlocks(45), RandomBlocks(43));
  }
  EXPECT_EQ(result.Status, FileStatus::BackupFailed);
  EXPECT_EQ(result.Detail.Cause, FailureCause::SizeChanged);
  EXPECT_EQ(result.Detail.Backup, loadout::BackupPath(file.Path()));
  EXPECT_TRUE(file.Bytes().empty());
  EXPECT_EQ(FolderEntries(file.Directory()), FileAlone);
}

// What has the backup's name and is no regular file of its own.
enum class Odd { Folder, DanglingLink, LinkToAFile };

struct OddCase {
  const char* Name;
  Odd What;
};

void MakeOdd(Odd what, const std::string& backup, const std::string& dir) {
  switch (what) {
    case Odd::Folder: ASSERT_EQ(::mkdir(backup.c_str(), 0755), 0); break;
    case Odd::DanglingLink: ASSERT_EQ(::symlink("nowhere", backup.c_str()), 0); break;
    case Odd::LinkToAFile:
      std::ofstream(dir + "/other") << "another file";
      ASSERT_EQ(::symlink("other", backup.c_str()), 0);
      break;
  }
}

class OddBackup : public testing::TestWithParam<OddCase> {};

TEST_P(OddBackup, IsRefusedAndNothingIsWritten) {
  TempLoadFile file(1024, RandomBlocks(50), 51);
  ASSERT_TRUE(file.Made());
  const std::string backup = loadout::BackupPath(file.Path());
  MakeOdd(GetParam().What, backup, file.Directory());
  const std::vector<std::string> before = FolderEntries(file.Directory());

  const SaveResult saved = loadout::SaveLoadout(file.Path(), RandomBlocks(52), RandomBlocks(50));
  const SaveResult overwritten = loadout::OverwriteLoadout(file.Path(), RandomBlocks(52));

  for (const SaveResult& result : {saved, overwritten}) {
    EXPECT_EQ(result.Status, FileStatus::BackupFailed);
    EXPECT_EQ(result.Detail, loadout::NotRegularDetail(FailedStep::BackupCopy, backup));
  }
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_EQ(FolderEntries(file.Directory()), before);
}

INSTANTIATE_TEST_SUITE_P(Occupants, OddBackup,
                         testing::Values(OddCase{"a folder", Odd::Folder},
                                         OddCase{"a dangling link", Odd::DanglingLink},
                                         OddCase{"a link to another file", Odd::LinkToAFile}),
                         testsupport::ByName());

// The backup's copy goes to FILE.bak by one of two ways: made without a name and linked, or,
// where the file system refuses either, as a named temporary renamed without replacing. What
// arrives at FILE.bak just before that last step is kept, whichever way; it counts as the
// backup only when it is an original.
struct LateBackupCase {
  const char* Name;
  int UnnamedRefused;  // the errno the O_TMPFILE open fails with; 0 for none
  int LinkRefused;     // the errno the first link fails with; 0 for none
  bool Appears;        // something arrives at FILE.bak at the step that names the copy
  bool AppearsOriginal;
};

class LateBackup : public testing::TestWithParam<LateBackupCase> {};

TEST_P(LateBackup, NeverReplacesWhatHasTheName) {
  const LateBackupCase& c = GetParam();
  const BlockSet stored = RandomBlocks(60);
  TempLoadFile file(1024, stored, 61);
  ASSERT_TRUE(file.Made());
  const std::string backup = loadout::BackupPath(file.Path());
  const std::string theirs =
      c.AppearsOriginal ? std::string(1000, '\x01') + std::string(24, '\x7f') : "theirs";
  SaveResult result;
  bool appeared = false;
  {
    std::optional<testsupport::SaveStepFault> noUnnamed;
    if (c.UnnamedRefused != 0) noUnnamed.emplace(SaveStep::Unnamed, c.UnnamedRefused);
    std::optional<testsupport::SaveStepFault> noLink;
    if (c.LinkRefused != 0) noLink.emplace(SaveStep::Place, c.LinkRefused, 1);
    // A refused link is the first call at the step; the rename that follows it the second.
    std::optional<testsupport::AtSaveStep> appear;
    if (c.Appears)
      appear.emplace(
          SaveStep::Place, [&] { std::ofstream(backup, std::ios::binary) << theirs; },
          c.LinkRefused != 0 ? 2 : 1);
    result = loadout::SaveLoadout(file.Path(), RandomBlocks(62), stored);
    appeared = appear && appear->Reached();
  }
  EXPECT_EQ(appeared, c.Appears);
  EXPECT_EQ(FolderEntries(file.Directory()), FileAndBackup);
  if (!c.Appears) {
    ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
    EXPECT_EQ(FileBytes(backup), file.Original());
    return;
  }
  EXPECT_EQ(FileBytes(backup), std::vector<std::uint8_t>(theirs.begin(), theirs.end()));
  if (c.AppearsOriginal) {
    ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
    EXPECT_EQ(file.Blocks(), RandomBlocks(62));
  } else {
    EXPECT_EQ(result.Status, FileStatus::NotABackup);
    EXPECT_EQ(file.Bytes(), file.Original());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LateBackup,
    testing::Values(
        LateBackupCase{"unnamed, an original appears", 0, 0, true, true},
        LateBackupCase{"unnamed, text appears", 0, 0, true, false},
        LateBackupCase{"no unnamed files", EOPNOTSUPP, 0, false, false},
        LateBackupCase{"no unnamed files, an original appears", EOPNOTSUPP, 0, true, true},
        LateBackupCase{"no unnamed files, text appears", EOPNOTSUPP, 0, true, false},
        LateBackupCase{"unnamed cannot be linked", 0, EPERM, false, false},
        LateBackupCase{"unnamed cannot be linked, an original appears", 0, EPERM, true, true}),
    testsupport::ByName());

// The user's path to the file leads through a link to its folder, which another program points
// at another folder, with a copy of the file, while the save runs. The backup goes beside the
// file that was opened, or nowhere: never into the other folder.
struct FolderSwapCase {
  const char* Name;
  bool AtTheCopy;  // swapped as the backup's copy is made; else just before the backup
};

class SwappedFolder : public testing::TestWithParam<FolderSwapCase> {};

TEST_P(SwappedFolder, NeverGetsTheBackup) {
  const BlockSet stored = RandomBlocks(70);
  TempLoadFile file(1024, stored, 71);
  TempLoadFile other(1024, stored, 72);
  ASSERT_TRUE(file.Made() && other.Made());
  const testsupport::TempDir root;
  const std::string games = root.File("games");
  ASSERT_EQ(::symlink(file.Directory().c_str(), games.c_str()), 0);
  const std::string path = games + "/quorix4.wld";
  const auto swap = [&] {
    const std::string next = root.File("games.next");
    ASSERT_EQ(::symlink(other.Directory().c_str(), next.c_str()), 0);
    ASSERT_EQ(::rename(next.c_str(), games.c_str()), 0);
  };

  if (GetParam().AtTheCopy) {
    SaveResult result;
    {
      const testsupport::AtSaveStep at(SaveStep::Unnamed, swap);
      result = loadout::SaveLoadout(path, RandomBlocks(73), stored);
      EXPECT_TRUE(at.Reached());
    }
    ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
    EXPECT_EQ(FolderEntries(file.Directory()), FileAndBackup);
    EXPECT_EQ(FileBytes(file.Path() + ".bak"), file.Original());
    EXPECT_EQ(file.Blocks(), RandomBlocks(73));
  } else {
    loadout::LoadFileHandle opened;
    ASSERT_TRUE(opened.Open(path).Ok());
    swap();
    bool made = true;
    const loadout::FileResult result =
        loadout::MakeBackupOnce(loadout::BackupPath(opened), opened.Handle(), made);
    EXPECT_EQ(result.Status, FileStatus::BackupFailed);
    EXPECT_EQ(result.Detail.Cause, FailureCause::Swapped);
    EXPECT_FALSE(made);
    EXPECT_EQ(FolderEntries(file.Directory()), FileAlone);
  }
  EXPECT_EQ(FolderEntries(other.Directory()), FileAlone);
  EXPECT_EQ(other.Bytes(), other.Original());
}

INSTANTIATE_TEST_SUITE_P(Moments, SwappedFolder,
                         testing::Values(FolderSwapCase{"before the backup", false},
                                         FolderSwapCase{"as its copy is made", true}),
                         testsupport::ByName());

TEST(SaveFaults, AFolderThatAppearsBeforeTheRenameStopsTheSave) {
  TempLoadFile file(1024, RandomBlocks(63), 64);
  ASSERT_TRUE(file.Made());
  const std::string backup = loadout::BackupPath(file.Path());
  SaveResult result;
  {
    const testsupport::AtSaveStep appear(SaveStep::Place,
                                         [&] { ASSERT_EQ(::mkdir(backup.c_str(), 0755), 0); });
    result = loadout::SaveLoadout(file.Path(), RandomBlocks(65), RandomBlocks(63));
  }
  EXPECT_EQ(result.Status, FileStatus::BackupFailed);
  EXPECT_EQ(result.Detail, loadout::NotRegularDetail(FailedStep::BackupCopy, backup));
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_EQ(FolderEntries(file.Directory()), FileAndBackup);
}

TEST(SaveFaults, AFailedSyncOfTheBackupsNameFailsTheSaveAndTheNextMakesItAgain) {
  const BlockSet stored = RandomBlocks(70);
  TempLoadFile file(1024, stored, 71);
  ASSERT_TRUE(file.Made());
  SaveResult result;
  {
    const testsupport::SaveStepFault fault(SaveStep::FolderSync, EIO);
    result = loadout::SaveLoadout(file.Path(), RandomBlocks(72), stored);
    EXPECT_EQ(fault.Failed(), 1);
  }
  EXPECT_EQ(result.Status, FileStatus::BackupFailed);
  EXPECT_EQ(result.Detail.Cause, FailureCause::System);
  EXPECT_EQ(result.Detail.Number, EIO);
  EXPECT_EQ(result.Detail.Step, FailedStep::FolderSync);
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_EQ(FolderEntries(file.Directory()), FileAlone);

  ASSERT_TRUE(loadout::SaveLoadout(file.Path(), RandomBlocks(72), stored).Ok());
  EXPECT_EQ(FileBytes(loadout::BackupPath(file.Path())), file.Original());
}

// As root any group will do; anyone else needs a second group of their own.
TEST(SaveFaults, TheBackupHasTheFilesGroup) {
  TempLoadFile file(1024, RandomBlocks(80), 81);
  ASSERT_TRUE(file.Made());
  gid_t group = 4242;
  if (::geteuid() != 0) {
    gid_t groups[64];
    const int count = ::getgroups(64, groups);
    const auto other =
        std::find_if(groups, groups + std::max(count, 0), [](gid_t g) { return g != ::getegid(); });
    if (other == groups + std::max(count, 0)) GTEST_SKIP() << "the user has one group only";
    group = *other;
  }
  ASSERT_EQ(::chown(file.Path().c_str(), static_cast<uid_t>(-1), group), 0);

  ASSERT_TRUE(loadout::SaveLoadout(file.Path(), RandomBlocks(82), RandomBlocks(80)).Ok());

  struct stat status {};
  ASSERT_EQ(::stat(loadout::BackupPath(file.Path()).c_str(), &status), 0);
  EXPECT_EQ(status.st_gid, group);
}

// A failed sync may leave the new blocks in the cache; confirming them makes them durable.
TEST(SaveFaults, ConfirmingWhatTheFileHoldsSyncsIt) {
  const BlockSet stored = RandomBlocks(90);
  TempLoadFile file(1024, stored, 91);
  ASSERT_TRUE(file.Made());
  const BlockSet ours = RandomBlocks(92);
  {
    const testsupport::DataSyncFault fault(EIO);
    EXPECT_EQ(loadout::SaveLoadout(file.Path(), ours, stored).Status, FileStatus::IoError);
    ASSERT_EQ(file.Blocks(), ours);
    const SaveResult confirmed = loadout::ConfirmLoadout(file.Path(), ours);
    EXPECT_EQ(confirmed.Status, FileStatus::IoError);
    EXPECT_EQ(fault.Failed(), 2);
  }
  EXPECT_TRUE(loadout::ConfirmLoadout(file.Path(), ours).Ok());
  EXPECT_EQ(loadout::ConfirmLoadout(file.Path(), stored).Status, FileStatus::ChangedOnDisk);
  EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
}

}  // namespace
