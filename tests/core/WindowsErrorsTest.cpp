// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' errors as a Windows user meets them: another program that holds the file open and
// lets no one write it, for a moment (a virus scanner) or for as long as it runs (the
// simulator); and each error a user must act on, made at the test program's import table,
// with the words quorix-loadout says.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "loadout/SafeSave.h"
#include "tests/support/Described.h"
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
  EXPECT_EQ(result.Detail.Cause, loadout::FailureCause::System);
  EXPECT_EQ(file.Bytes(), file.Original());
}

}  // namespace
