// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' errors as a Windows user meets them: another program that holds the file open and
// lets no one write it, for a moment (a virus scanner) or for as long as it runs (the
// simulator); and each error a user must act on, made at the test program's import table,
// with the words quorix-loadout says.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "cli/FailureWords.h"
#include "loadout/SafeSave.h"
#include "tests/support/Described.h"
#include "tests/support/FolderContents.h"
#include "tests/support/ParamName.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/Win32Faults.h"

namespace {

using testsupport::RandomBlocks;
using testsupport::TempLoadFile;

std::wstring Wide(const std::string& text) {
  const int size = static_cast<int>(text.size());
  std::wstring wide(
      static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
      L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

// The file open as the simulator may hold it: for reading, letting others only read.
HANDLE HoldForReading(const std::string& path) {
  return ::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST(WindowsSharing, ABriefViolationIsWaitedOut) {
  TempLoadFile file(5000, RandomBlocks(1), 2);
  ASSERT_TRUE(file.Made());
  const HANDLE scanner = HoldForReading(file.Path());
  ASSERT_NE(scanner, INVALID_HANDLE_VALUE);
  std::thread done([scanner] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::CloseHandle(scanner);
  });
  const loadout::SaveResult result =
      loadout::SaveLoadout(file.Path(), RandomBlocks(7), file.Blocks());
  done.join();
  EXPECT_TRUE(result.Ok()) << testsupport::Described(result);
  EXPECT_EQ(file.Blocks(), RandomBlocks(7));
}

TEST(WindowsSharing, ABriefViolationAtTheSeamIsWaitedOut) {
  TempLoadFile file(5000, RandomBlocks(1), 2);
  ASSERT_TRUE(file.Made());
  loadout::SaveResult result;
  {
    const testsupport::Win32Fault fault(testsupport::Win32Call::Open, ERROR_SHARING_VIOLATION, 3);
    result = loadout::SaveLoadout(file.Path(), RandomBlocks(7), file.Blocks());
    EXPECT_EQ(fault.Changed(), 3);
  }
  EXPECT_TRUE(result.Ok()) << testsupport::Described(result);
  EXPECT_EQ(file.Blocks(), RandomBlocks(7));
}

TEST(WindowsSharing, ALastingViolationFailsAndChangesNothing) {
  TempLoadFile file(5000, RandomBlocks(1), 2);
  ASSERT_TRUE(file.Made());
  const HANDLE simulator = HoldForReading(file.Path());
  ASSERT_NE(simulator, INVALID_HANDLE_VALUE);
  const loadout::SaveResult result =
      loadout::SaveLoadout(file.Path(), RandomBlocks(7), file.Blocks());
  ::CloseHandle(simulator);
  EXPECT_EQ(result.Status, loadout::FileStatus::CannotOpen) << testsupport::Described(result);
  EXPECT_EQ(result.Detail.Native, std::uint32_t{ERROR_SHARING_VIOLATION});
  EXPECT_EQ(cli::SaveTrouble(file.Path(), result, RandomBlocks(7)).Reason,
            "another program, maybe the simulator, has the file open and does not let others "
            "write it; close it and try again");
  EXPECT_EQ(file.Bytes(), file.Original());
}

// A scanner that holds the file a moment just as the backup's copy is given its name: waited
// out; the simulator, for as long as it runs: the save fails before the file is written, with
// the sharing words, and leaves no copy behind.
struct BackupSharingCase {
  const char* Name;
  int Times;  // how many renames meet the violation; -1 for every one
  bool Saved;
};

class WindowsBackupSharing : public testing::TestWithParam<BackupSharingCase> {};

TEST_P(WindowsBackupSharing, IsWaitedOutOrWorded) {
  const BackupSharingCase& c = GetParam();
  TempLoadFile file(5000, RandomBlocks(1), 2);
  ASSERT_TRUE(file.Made());
  loadout::SaveResult result;
  {
    const testsupport::Win32Fault fault(testsupport::Win32Call::Rename, ERROR_SHARING_VIOLATION,
                                        c.Times);
    result = loadout::SaveLoadout(file.Path(), RandomBlocks(7), file.Blocks());
    if (c.Times > 0) {
      EXPECT_EQ(fault.Changed(), c.Times);
    } else {
      // Tried again for about a second, not given up at once.
      EXPECT_GE(fault.Changed(), 5);
    }
  }
  if (c.Saved) {
    EXPECT_TRUE(result.Ok()) << testsupport::Described(result);
    EXPECT_EQ(file.Blocks(), RandomBlocks(7));
    EXPECT_EQ(testsupport::FileBytes(file.Path() + ".bak"), file.Original());
    EXPECT_EQ(testsupport::FolderEntries(file.Directory()),
              (std::vector<std::string>{"quorix4.wld", "quorix4.wld.bak"}));
    return;
  }
  EXPECT_EQ(result.Status, loadout::FileStatus::BackupFailed) << testsupport::Described(result);
  EXPECT_EQ(result.Detail.Native, std::uint32_t{ERROR_SHARING_VIOLATION});
  EXPECT_EQ(cli::SaveTrouble(file.Path(), result, RandomBlocks(7)).Reason,
            "No backup could be made: another program, maybe the simulator, has the file open "
            "and does not let others write it; close it and try again");
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_EQ(testsupport::FolderEntries(file.Directory()),
            (std::vector<std::string>{"quorix4.wld"}));
}

INSTANTIATE_TEST_SUITE_P(AtTheBackupsRename, WindowsBackupSharing,
                         testing::Values(BackupSharingCase{"brief", 3, true},
                                         BackupSharingCase{"lasting", -1, false}),
                         testsupport::ByName{});

struct ErrorCase {
  const char* Name;
  testsupport::Win32Call Where;  // Open: every CreateFileW; Write: the blocks' one write
  std::uint32_t Error;
  std::string Words;  // what quorix-loadout says after "quorix-loadout: FILE: "
};

// As files copied from a CD have it.
TEST(WindowsErrors, TheReadOnlyAttributeIsNamedAsWindowsNamesIt) {
  TempLoadFile file(5000, RandomBlocks(1), 2);
  ASSERT_TRUE(file.Made());
  ASSERT_NE(::SetFileAttributesW(Wide(file.Path()).c_str(), FILE_ATTRIBUTE_READONLY), FALSE);
  const loadout::SaveResult result =
      loadout::SaveLoadout(file.Path(), RandomBlocks(7), file.Blocks());
  ::SetFileAttributesW(Wide(file.Path()).c_str(), FILE_ATTRIBUTE_NORMAL);
  const cli::Trouble trouble = cli::SaveTrouble(file.Path(), result, RandomBlocks(7));
  EXPECT_EQ(trouble.Path, "");
  EXPECT_EQ(trouble.Reason, file.Path() +
                                " has the read-only attribute (Properties, General): clear it to "
                                "save into it");
  EXPECT_EQ(file.Bytes(), file.Original());
}

class WindowsError : public testing::TestWithParam<ErrorCase> {};

// The backup is there already, so that a save's one write is the blocks'.
TEST_P(WindowsError, IsWordedInWindowsTerms) {
  const ErrorCase& c = GetParam();
  TempLoadFile file(5000, RandomBlocks(1), 2);
  ASSERT_TRUE(file.Made());
  std::filesystem::copy_file(file.Path(), file.Path() + ".bak");
  loadout::SaveResult result;
  {
    const testsupport::Win32Fault fault(c.Where, c.Error);
    result = loadout::SaveLoadout(file.Path(), RandomBlocks(7), file.Blocks());
    EXPECT_GE(fault.Changed(), 1);
  }
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.Detail.Native, c.Error) << testsupport::Described(result);
  const cli::Trouble trouble = cli::SaveTrouble(file.Path(), result, RandomBlocks(7));
  EXPECT_EQ(trouble.Path, file.Path());
  EXPECT_EQ(trouble.Reason, c.Words);
  EXPECT_EQ(file.Bytes(), file.Original());
}

using testsupport::Win32Call;

const ErrorCase ErrorCases[] = {
    {"sharing violation", Win32Call::Open, ERROR_SHARING_VIOLATION,
     "another program, maybe the simulator, has the file open and does not let others write it; "
     "close it and try again"},
    {"lock violation", Win32Call::Write, ERROR_LOCK_VIOLATION,
     "another program has locked a part of the file; close it and try again"},
    {"access denied", Win32Call::Open, ERROR_ACCESS_DENIED,
     "access is denied; where only administrators may change the folder, as under Program Files, "
     "copy the file to a folder of yours, or run the program as administrator"},
    {"write-protected", Win32Call::Open, ERROR_WRITE_PROTECT,
     "the disk is write-protected; remove its write protection, or copy the file to another disk"},
    {"disk full", Win32Call::Write, ERROR_DISK_FULL,
     "the disk is full; make room on it and try again"},
    {"network name gone", Win32Call::Write, ERROR_NETNAME_DELETED,
     "the network name is no longer available; connect the network drive again and try again"},
    // Any other in Windows' own text (Wine's English here), not in the C library's for the
    // errno value it stands for, "Input/output error".
    {"any other", Win32Call::Write, ERROR_CRC, "CRC error"},
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowsError, testing::ValuesIn(ErrorCases),
                         testsupport::ByName());

}  // namespace
