// SPDX-License-Identifier: GPL-3.0-or-later
// The backup on Windows where Wine answers otherwise than Windows may: older Windows refuses
// to rename a file marked for deletion, so the copy loses its mark just before the rename.
// Each way through that, and each failure on it, must leave the original, at most one
// FILE.bak never replaced, and no temporary; so must a kill while the copy is made.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "loadout/FileLayer.h"
#include "loadout/LoadFile.h"
#include "loadout/SafeSave.h"
#include "tests/support/Described.h"
#include "tests/support/FolderContents.h"
#include "tests/support/ParamName.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/Win32Faults.h"

namespace {

using loadout::FileNow;
using loadout::FileStatus;
using testsupport::FileInfoFault;
using testsupport::FileInfoFaults;
using testsupport::FolderEntries;
using testsupport::RandomBlocks;
using testsupport::TempLoadFile;
using testsupport::Win32Call;
using testsupport::Win32Hook;

const std::vector<std::string> FileAlone{"quorix4.wld"};
const std::vector<std::string> FileAndBackup{"quorix4.wld", "quorix4.wld.bak"};

bool Store(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

struct FallbackCase {
  std::string Name;
  FileInfoFaults Faults;
  bool TheirsArrives;  // another program makes FILE.bak just before the rename reaches Windows
  FileStatus Status;
  int Number;    // the failure's error number; 0 for none
  bool Refused;  // the rename met Windows' refusal, so the copy took the way round it
  int Cleared;   // how often the copy lost its mark: only then may a kill leave it behind
  enum { Original, Theirs, None } Backup;
};

void PrintTo(const FallbackCase& c, std::ostream* out) { *out << c.Name; }

class WindowsBackupFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(WindowsBackupFallback, KeepsTheOriginalAndLeavesNoTemporary) {
  const FallbackCase& c = GetParam();
  TempLoadFile file(5000, RandomBlocks(1), 2);
  ASSERT_TRUE(file.Made());
  const std::string backup = file.Path() + ".bak";
  const std::vector<std::uint8_t> original = file.Bytes();
  const std::vector<std::uint8_t> theirs = TempLoadFile(5000, RandomBlocks(3), 4).Bytes();
  ASSERT_FALSE(theirs.empty());
  const loadout::BlockSet next = RandomBlocks(7);

  loadout::SaveResult result;
  int refused = 0;
  int cleared = 0;
  {
    FileInfoFault fault(c.Faults);
    bool arrived = false;
    Win32Hook before(Win32Call::Rename, [&] {
      if (c.TheirsArrives && !arrived) arrived = Store(backup, theirs);
    });
    result = loadout::SaveLoadout(file.Path(), next, file.Blocks());
    refused = fault.RefusedRenames();
    cleared = fault.ClearedMarks();
    EXPECT_EQ(arrived, c.TheirsArrives);
  }
  EXPECT_EQ(result.Status, c.Status) << testsupport::Described(result);
  EXPECT_EQ(result.Detail.Number, c.Number) << testsupport::Described(result);
  EXPECT_EQ(refused > 0, c.Refused);
  EXPECT_EQ(cleared, c.Cleared);
  EXPECT_EQ(result.BackupMade, c.Backup == FallbackCase::Original);
  if (c.Status == FileStatus::Ok) {
    EXPECT_EQ(result.File, FileNow::SavedOnDisk);
    EXPECT_EQ(file.Blocks(), next);
  } else {
    EXPECT_EQ(result.Detail.Step, loadout::FailedStep::BackupCopy);
    EXPECT_EQ(result.File, FileNow::AsBefore);
    EXPECT_EQ(file.Bytes(), original);
  }
  EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
  switch (c.Backup) {
    case FallbackCase::Original:
      EXPECT_EQ(FolderEntries(file.Directory()), FileAndBackup);
      EXPECT_EQ(testsupport::FileBytes(backup), original);
      break;
    case FallbackCase::Theirs:
      EXPECT_EQ(FolderEntries(file.Directory()), FileAndBackup);
      EXPECT_EQ(testsupport::FileBytes(backup), theirs);
      break;
    case FallbackCase::None: EXPECT_EQ(FolderEntries(file.Directory()), FileAlone); break;
  }
}

constexpr FileInfoFaults OlderWindows{.RefuseRenameWhileMarked = true};

FileInfoFaults With(FileInfoFaults faults, void (*change)(FileInfoFaults&)) {
  change(faults);
  return faults;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WindowsBackupFallback,
    ::testing::Values(
        FallbackCase{"older Windows: the copy named once its mark is cleared", OlderWindows, false,
                     FileStatus::Ok, 0, true, 1, FallbackCase::Original},
        FallbackCase{"older Windows: their FILE.bak made just before the second rename",
                     OlderWindows, true, FileStatus::Ok, 0, true, 1, FallbackCase::Theirs},
        FallbackCase{"older Windows: clearing the mark fails",
                     With(OlderWindows, [](FileInfoFaults& f) { f.ClearFails = ERROR_IO_DEVICE; }),
                     false, FileStatus::BackupFailed, EIO, true, 0, FallbackCase::None},
        FallbackCase{
            "older Windows: the rename of the cleared copy fails",
            With(OlderWindows, [](FileInfoFaults& f) { f.RenameFails = ERROR_ACCESS_DENIED; }),
            false, FileStatus::BackupFailed, EACCES, true, 1, FallbackCase::None},
        FallbackCase{"older Windows: the rename fails, and so does marking the copy again",
                     With(OlderWindows,
                          [](FileInfoFaults& f) {
                            f.RenameFails = ERROR_IO_DEVICE;
                            f.LaterMarksFail = ERROR_IO_DEVICE;
                          }),
                     false, FileStatus::BackupFailed, EIO, true, 1, FallbackCase::None},
        FallbackCase{"their FILE.bak made just before the rename: the copy never unmarked",
                     {},
                     true,
                     FileStatus::Ok,
                     0,
                     false,
                     0,
                     FallbackCase::Theirs},
        FallbackCase{"the new copy cannot be marked at all",
                     {.FirstMarkFails = ERROR_ACCESS_DENIED, .LaterMarksFail = ERROR_ACCESS_DENIED},
                     false,
                     FileStatus::BackupFailed,
                     EACCES,
                     false,
                     0,
                     FallbackCase::None},
        FallbackCase{"clearing the named copy's mark fails",
                     {.ClearFails = ERROR_IO_DEVICE},
                     false,
                     FileStatus::BackupFailed,
                     EIO,
                     false,
                     0,
                     FallbackCase::None}),
    testsupport::ByName{});

// Windows keeps a read-only original's attribute on its copy; a copy without it is not kept.
// Named already, it is removed through its handle, never by FILE.bak's name, which another
// program may take once the copy is closed: where the handle cannot do it, the complete copy
// stays as the backup it is.
struct ReadOnlyCase {
  std::string Name;
  FileInfoFaults Faults;
  std::vector<std::string> Left;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) { *out << c.Name; }

class WindowsBackupReadOnly : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(WindowsBackupReadOnly, CopyWithoutTheAttributeIsNotKept) {
  const ReadOnlyCase& c = GetParam();
  TempLoadFile file(5000, RandomBlocks(1), 2);
  ASSERT_TRUE(file.Made());
  const std::filesystem::path native = std::filesystem::u8path(file.Path());
  std::filesystem::permissions(native, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  loadout::FileHandle source;
  loadout::FileInfo info;
  ASSERT_FALSE(loadout::OpenRegular(file.Path(), loadout::Access::ReadOnly, loadout::Links::Follow,
                                    source, info)
                   .Failed());
  ASSERT_FALSE(info.Writable());
  loadout::SystemError error;
  {
    FileInfoFault fault(c.Faults);
    error = loadout::CopyToNewName(source, info, file.Path() + ".bak");
  }
  EXPECT_EQ(error.Step, loadout::FailedStep::Permissions);
  EXPECT_EQ(error.Number, EACCES);
  EXPECT_EQ(FolderEntries(file.Directory()), c.Left);
  if (c.Left == FileAndBackup) {
    EXPECT_EQ(testsupport::FileBytes(file.Path() + ".bak"), file.Bytes());
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, WindowsBackupReadOnly,
                         ::testing::Values(ReadOnlyCase{"the attribute refused",
                                                        {.AttributesFail = ERROR_ACCESS_DENIED},
                                                        FileAlone},
                                           ReadOnlyCase{"the attribute and the mark refused",
                                                        {.LaterMarksFail = ERROR_ACCESS_DENIED,
                                                         .AttributesFail = ERROR_ACCESS_DENIED},
                                                        FileAndBackup}),
                         testsupport::ByName{});

// A child process, this program itself, saves and stops for good at one call of its backup;
// then it is killed as Task Manager kills a program, and Windows closes its handles.
struct KillCase {
  std::string Name;
  std::string_view Point;  // where the child stops: the word it is given
  bool Named;              // the copy has FILE.bak's name by then
};

std::wstring WideOf(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

struct StopPoint {
  Win32Call Call;
  int Nth;
};

StopPoint StopPointOf(std::string_view word) {
  if (word == "write") return {Win32Call::Write, 2};  // the copy's second 64 KiB
  if (word == "rename") return {Win32Call::Rename, 1};
  return {Win32Call::Disposition, 2};  // the clearing of its mark, once named
}

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.Name; }

class WindowsBackupKill : public ::testing::TestWithParam<KillCase> {};

TEST_P(WindowsBackupKill, LeavesNoTemporary) {
  const KillCase& c = GetParam();
  // More than one chunk of the copy, so that a kill may find it half written.
  TempLoadFile file(200000, RandomBlocks(1), 5);
  ASSERT_TRUE(file.Made());
  const std::vector<std::uint8_t> original = file.Bytes();
  const std::wstring event =
      L"qwl-backup-kill-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + WideOf(c.Point);
  const HANDLE ready = ::CreateEventW(nullptr, TRUE, FALSE, event.c_str());
  ASSERT_NE(ready, nullptr);

  std::wstring self(32768, L'\0');
  self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  ASSERT_FALSE(self.empty());
  std::wstring command = L"\"" + self + L"\" --save-until-stopped \"" +
                         std::filesystem::u8path(file.Path()).wstring() + L"\" " + WideOf(c.Point) +
                         L" " + event;
  STARTUPINFOW start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION child{};
  ASSERT_TRUE(::CreateProcessW(self.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &start, &child));
  ::CloseHandle(child.hThread);
  const HANDLE waited[] = {ready, child.hProcess};
  const DWORD woke = ::WaitForMultipleObjects(2, waited, FALSE, 60000);
  DWORD status = 0;
  ::GetExitCodeProcess(child.hProcess, &status);
  EXPECT_EQ(woke, WAIT_OBJECT_0) << "the child ended first, with " << status;

  // Stopped where the copy is on its way: the kill must find something to clean up.
  const std::vector<std::string> pending =
      c.Named
          ? FileAndBackup
          : std::vector<std::string>{
                "quorix4.wld", "quorix4.wld.bak.tmp" + std::to_string(child.dwProcessId) + "-0"};
  EXPECT_EQ(FolderEntries(file.Directory()), pending);
  EXPECT_TRUE(::TerminateProcess(child.hProcess, 9));
  EXPECT_EQ(::WaitForSingleObject(child.hProcess, 30000), WAIT_OBJECT_0);
  ::CloseHandle(child.hProcess);
  ::CloseHandle(ready);

  EXPECT_EQ(FolderEntries(file.Directory()), FileAlone);
  EXPECT_EQ(file.Bytes(), original);
}

INSTANTIATE_TEST_SUITE_P(Kills, WindowsBackupKill,
                         ::testing::Values(KillCase{"the copy half written", "write", false},
                                           KillCase{"the copy complete, before its rename",
                                                    "rename", false},
                                           KillCase{"the copy named, still marked", "clear", true}),
                         testsupport::ByName{});

// The child's part: save, and stop for good at the point named, once the parent knows.
int SaveUntilStopped(const std::string& path, std::string_view point, const std::string& event) {
  loadout::BlockSet old{};
  if (!loadout::ReadLoadout(path, old).Ok()) return 3;
  const HANDLE ready = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, WideOf(event).c_str());
  if (ready == nullptr) return 4;
  const StopPoint stop = StopPointOf(point);
  int seen = 0;
  Win32Hook hook(stop.Call, [&] {
    if (++seen != stop.Nth) return;
    ::SetEvent(ready);
    ::Sleep(INFINITE);
  });
  static_cast<void>(loadout::SaveLoadout(path, RandomBlocks(7), old));
  return 5;  // the save ended without meeting the point
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = loadout::ProgramArguments(argc, argv);
  if (arguments.size() == 5 && arguments[1] == "--save-until-stopped")
    return SaveUntilStopped(arguments[2], arguments[3], arguments[4]);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
