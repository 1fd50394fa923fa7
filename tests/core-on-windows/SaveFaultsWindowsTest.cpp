// SPDX-License-Identifier: GPL-3.0-or-later
// The safe save on Windows under the faults Windows can be made to give (through the test
// program's import table): a failed or short write of the blocks, a failed flush of the file or
// of the backup's copy. Afterwards the file holds all old blocks or all new, no byte outside
// them has changed, and the result says which. Writes that are cut short twice in a row, in
// the undo of a cut-short save and in the backup's copy, still write every byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "loadout/LoadFile.h"
#include "loadout/SafeSave.h"
#include "tests/support/Described.h"
#include "tests/support/FolderContents.h"
#include "tests/support/ParamName.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/Win32Faults.h"

namespace {

using loadout::FailureCause;
using loadout::FileNow;
using loadout::FileStatus;
using testsupport::RandomBlocks;
using testsupport::TempLoadFile;
using testsupport::Win32Call;
using testsupport::Win32Fault;

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct FaultCase {
  std::string Name;
  enum { FailedWrite, ShortWrite, FailedFlush } Fault;
  bool BackupThere;  // FILE.bak exists before the save, so the save makes no copy
  FileStatus Status;
  FileNow Now;
  bool NewBlocks;  // what the file holds afterwards
  // Its cause with the error number, as errno, or the bytes a short write took of how many.
  loadout::FailureDetail Detail;
  // For a short write: the bytes each WriteFile cut short in turn takes, the first the span's.
  std::vector<std::size_t> Takes = {};
};

class WindowsSaveFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(WindowsSaveFault, LeavesTheFileAllOldOrAllNewAndSaysWhich) {
  const FaultCase& c = GetParam();
  TempLoadFile file(5000, RandomBlocks(1), 2);
  ASSERT_TRUE(file.Made());
  const std::string backup = file.Path() + ".bak";
  if (c.BackupThere) std::filesystem::copy_file(file.Path(), backup);
  const loadout::BlockSet old = file.Blocks();
  const loadout::BlockSet next = RandomBlocks(7);

  loadout::SaveResult result;
  {
    std::optional<Win32Fault> fault;
    switch (c.Fault) {
      case FaultCase::FailedWrite: fault.emplace(Win32Call::Write, ERROR_DISK_FULL); break;
      case FaultCase::ShortWrite: fault.emplace(testsupport::ShortWriteTo{c.Takes}); break;
      case FaultCase::FailedFlush: fault.emplace(Win32Call::Flush, ERROR_IO_DEVICE); break;
    }
    result = loadout::SaveLoadout(file.Path(), next, old);
    if (c.Fault == FaultCase::ShortWrite) {
      EXPECT_EQ(fault->Changed(), static_cast<int>(c.Takes.size()));
    } else {
      EXPECT_GE(fault->Changed(), 1);
    }
  }
  EXPECT_EQ(result.Status, c.Status) << testsupport::Described(result);
  EXPECT_EQ(result.File, c.Now);
  EXPECT_EQ(result.Detail.Cause, c.Detail.Cause);
  EXPECT_EQ(result.Detail.Number, c.Detail.Number);
  // Windows' own error stays beside the errno value, even where that is only EIO.
  EXPECT_EQ(result.Detail.Native, c.Detail.Native);
  EXPECT_EQ(result.Detail.Written, c.Detail.Written);
  EXPECT_EQ(result.Detail.Wanted, c.Detail.Wanted);
  EXPECT_EQ(file.Blocks(), c.NewBlocks ? next : old);
  EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
  // A copy that failed leaves nothing behind; one that was there stays.
  const std::vector<std::string> expected =
      c.BackupThere ? std::vector<std::string>{"quorix4.wld", "quorix4.wld.bak"}
                    : std::vector<std::string>{"quorix4.wld"};
  EXPECT_EQ(Names(file.Directory()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WindowsSaveFault,
    ::testing::Values(
        FaultCase{"failed write",
                  FaultCase::FailedWrite,
                  true,
                  FileStatus::WriteFailed,
                  FileNow::AsBefore,
                  false,
                  {.Cause = FailureCause::System, .Number = ENOSPC, .Native = ERROR_DISK_FULL}},
        FaultCase{"short write",
                  FaultCase::ShortWrite,
                  true,
                  FileStatus::WriteFailed,
                  FileNow::AsBefore,
                  false,
                  {.Cause = FailureCause::ShortWrite, .Written = 100, .Wanted = 544},
                  {100}},
        // The undo puts back the 100 bytes the span's write took, by writes cut short too.
        FaultCase{"short write, its undo cut short twice",
                  FaultCase::ShortWrite,
                  true,
                  FileStatus::WriteFailed,
                  FileNow::AsBefore,
                  false,
                  {.Cause = FailureCause::ShortWrite, .Written = 100, .Wanted = 544},
                  {100, 40, 30}},
        FaultCase{"failed flush of the file",
                  FaultCase::FailedFlush,
                  true,
                  FileStatus::IoError,
                  FileNow::Unsure,
                  true,
                  {.Cause = FailureCause::System, .Number = EIO, .Native = ERROR_IO_DEVICE}},
        FaultCase{"failed flush of the backup",
                  FaultCase::FailedFlush,
                  false,
                  FileStatus::BackupFailed,
                  FileNow::AsBefore,
                  false,
                  {.Cause = FailureCause::System, .Number = EIO, .Native = ERROR_IO_DEVICE}},
        FaultCase{"failed write of the backup",
                  FaultCase::FailedWrite,
                  false,
                  FileStatus::BackupFailed,
                  FileNow::AsBefore,
                  false,
                  {.Cause = FailureCause::System, .Number = ENOSPC, .Native = ERROR_DISK_FULL}}),
    testsupport::ByName{});

TEST(WindowsSave, SavesAndKeepsTheOriginalOnce) {
  TempLoadFile file(5000, RandomBlocks(1), 2);
  ASSERT_TRUE(file.Made());
  const std::vector<std::uint8_t> original = file.Bytes();
  const loadout::BlockSet next = RandomBlocks(7);
  const loadout::SaveResult first = loadout::SaveLoadout(file.Path(), next, file.Blocks());
  ASSERT_TRUE(first.Ok()) << testsupport::Described(first);
  EXPECT_EQ(first.File, FileNow::SavedOnDisk);
  EXPECT_EQ(file.Blocks(), next);
  EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
  const loadout::SaveResult second = loadout::SaveLoadout(file.Path(), RandomBlocks(9), next);
  ASSERT_TRUE(second.Ok()) << testsupport::Described(second);
  // The backup still holds the file as it was before the first save.
  loadout::BlockSet kept{};
  ASSERT_TRUE(loadout::ReadLoadout(file.Path() + ".bak", kept).Ok());
  EXPECT_EQ(kept, RandomBlocks(1));
  EXPECT_EQ(Names(file.Directory()), (std::vector<std::string>{"quorix4.wld", "quorix4.wld.bak"}));
  EXPECT_EQ(std::filesystem::file_size(file.Path() + ".bak"), original.size());
}

// The backup's copy goes by WriteAll: two writes cut short in a row, and the copy is whole.
TEST(WindowsSave, CopiesTheWholeOriginalAfterShortWrites) {
  TempLoadFile file(5000, RandomBlocks(1), 2);
  ASSERT_TRUE(file.Made());
  const std::vector<std::uint8_t> original = file.Bytes();
  const loadout::BlockSet next = RandomBlocks(7);
  loadout::SaveResult result;
  {
    const Win32Fault cut(testsupport::ShortWriteTo{{100, 40}});
    result = loadout::SaveLoadout(file.Path(), next, file.Blocks());
    EXPECT_EQ(cut.Changed(), 2);
  }
  ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
  EXPECT_TRUE(result.BackupMade);
  EXPECT_EQ(file.Blocks(), next);
  EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
  EXPECT_EQ(testsupport::FileBytes(file.Path() + ".bak"), original);
  EXPECT_EQ(Names(file.Directory()), (std::vector<std::string>{"quorix4.wld", "quorix4.wld.bak"}));
}

// A power cut after the save began must find the backup under its name: the folder that holds
// the name is flushed after the copy is renamed to it and before the file's first byte is
// written.
TEST(WindowsSave, MakesTheBackupsNameDurableBeforeTheFirstWrite) {
  TempLoadFile file(5000, RandomBlocks(1), 2);
  ASSERT_TRUE(file.Made());
  const std::string folder = testsupport::FinalPathOf(file.Directory());
  const std::string saved = testsupport::FinalPathOf(file.Path());
  ASSERT_FALSE(folder.empty());
  std::vector<testsupport::TracedCall> calls;
  {
    const testsupport::Win32Trace trace;
    const loadout::SaveResult result =
        loadout::SaveLoadout(file.Path(), RandomBlocks(7), file.Blocks());
    ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
    calls = trace.Calls();
  }
  const auto first = [&](Win32Call call, const std::string& path) {
    const auto at = std::find_if(calls.begin(), calls.end(), [&](const auto& traced) {
      return traced.Call == call && (path.empty() || traced.Path == path);
    });
    return at - calls.begin();
  };
  const auto end = static_cast<std::ptrdiff_t>(calls.size());
  const std::ptrdiff_t renamed = first(Win32Call::Rename, "");
  const std::ptrdiff_t flushed = first(Win32Call::Flush, folder);
  const std::ptrdiff_t written = first(Win32Call::Write, saved);
  ASSERT_LT(renamed, end) << "no rename placed the backup";
  ASSERT_LT(flushed, end) << "the folder was never flushed";
  ASSERT_LT(written, end) << "the file was never written";
  EXPECT_LT(renamed, flushed);
  EXPECT_LT(flushed, written);
  EXPECT_EQ(Names(file.Directory()), (std::vector<std::string>{"quorix4.wld", "quorix4.wld.bak"}));
}

}  // namespace
