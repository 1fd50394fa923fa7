// SPDX-License-Identifier: GPL-3.0-or-later
// Export on Windows onto a name another program changes meanwhile: at each call between the
// check and the move (stepped into at the test program's import table), the target is moved
// aside and a link to the load data file takes its name. The load data file is never replaced:
// the export is refused, or done on the file checked. Then what follows the move: a failure
// there says the text is in place, and a brief sharing violation at the move is waited out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "loadout/ExportTarget.h"
#include "loadout/FileLayer.h"
#include "tests/support/Described.h"
#include "tests/support/FolderContents.h"
#include "tests/support/ParamName.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/Win32Faults.h"
#include "words/FileFailures.h"
#include "words/Phrase.h"

namespace {

using loadout::FileStatus;
using testsupport::FileBytes;
using testsupport::FolderEntries;
using testsupport::StoreFile;
using testsupport::TempLoadFile;
using testsupport::Win32Call;
using testsupport::Win32Fault;
using testsupport::Win32Hook;

const std::string Old = "group 0  pylons 1 9\r\n";
const std::string New = "group 1  pylons 2 8\r\n  slot  0  racks   3  05 MK-82\r\n";

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::wstring Wide(const std::string& text) {
  const int size = static_cast<int>(text.size());
  std::wstring wide(
      static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
      L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

bool LeadsTo(const std::string& name, const std::string& file) {
  const std::optional<loadout::FileIdentity> a = loadout::IdentityOf(name);
  const std::optional<loadout::FileIdentity> b = loadout::IdentityOf(file);
  return a && b && *a == *b;
}

// A symbolic link where the system makes one, else a hard link: a second name of the same
// file, which leads to it as surely. Wine 8's CreateSymbolicLinkW reports success and makes
// nothing, and Wine has no junctions either, so the name is looked at afterwards.
bool LinkTo(const std::string& link, const std::string& file) {
  if (::CreateSymbolicLinkW(Wide(link).c_str(), Wide(file).c_str(),
                            SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != FALSE &&
      ::GetFileAttributesW(Wide(link).c_str()) != INVALID_FILE_ATTRIBUTES)
    return true;
  return ::CreateHardLinkW(Wide(link).c_str(), Wide(file).c_str(), nullptr) != FALSE;
}

// Another program moves the text aside and puts a link to the load data file in its place.
bool SwapForLink(const TempLoadFile& file) {
  const std::string target = file.Beside("out.txt");
  return ::MoveFileW(Wide(target).c_str(), Wide(file.Beside("out.old")).c_str()) != FALSE &&
         LinkTo(target, file.Path());
}

struct SwapCase {
  const char* Name;
  Win32Call Call;
  bool Refused;  // the swap came before the last look at the name
};

class WindowsExportRace : public testing::TestWithParam<SwapCase> {};

TEST_P(WindowsExportRace, NeverReplacesTheLoadDataFile) {
  TempLoadFile file;
  ASSERT_TRUE(file.Made());
  const std::string target = file.Beside("out.txt");
  ASSERT_TRUE(StoreFile(target, Old));
  int swaps = 0;
  bool swapped = false;
  loadout::FileResult result;
  {
    const Win32Hook swap(GetParam().Call, [&] {
      if (swaps++ == 0) swapped = SwapForLink(file);
    });
    result = loadout::ExportText(target, New, file.Path());
  }
  ASSERT_TRUE(swapped);
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_EQ(FileBytes(file.Beside("out.old")), Bytes(Old));
  EXPECT_EQ(FolderEntries(file.Directory()),
            (std::vector<std::string>{"out.old", "out.txt", "quorix4.wld"}));
  if (GetParam().Refused) {
    EXPECT_EQ(result.Status, FileStatus::TargetSwapped) << testsupport::Described(result);
    EXPECT_EQ(result.Detail.Path, target);
    EXPECT_TRUE(LeadsTo(target, file.Path()));
  } else {
    // Past the last look the move replaces the link itself, never what it leads to.
    EXPECT_TRUE(result.Ok()) << testsupport::Described(result);
    EXPECT_FALSE(LeadsTo(target, file.Path()));
    EXPECT_EQ(FileBytes(target), Bytes(New));
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, WindowsExportRace,
    testing::Values(SwapCase{"at the temporary's creation, after the check's close",
                             Win32Call::Create, true},
                    SwapCase{"at the temporary's write", Win32Call::Write, true},
                    SwapCase{"at the temporary's flush", Win32Call::Flush, true},
                    SwapCase{"at the move, after the last look", Win32Call::Move, false}),
    testsupport::ByName{});

// A link in place of a new name, made after the check found none: refused as well.
TEST(WindowsExportRaceNewName, ALinkThatTakesANewNameIsNotReplaced) {
  TempLoadFile file;
  ASSERT_TRUE(file.Made());
  const std::string target = file.Beside("out.txt");
  bool linked = false;
  loadout::FileResult result;
  {
    const Win32Hook swap(Win32Call::Write, [&] {
      if (!linked) linked = LinkTo(target, file.Path());
    });
    result = loadout::ExportText(target, New, file.Path());
  }
  ASSERT_TRUE(linked);
  EXPECT_EQ(result.Status, FileStatus::TargetSwapped) << testsupport::Described(result);
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_TRUE(LeadsTo(target, file.Path()));
  EXPECT_EQ(FolderEntries(file.Directory()), (std::vector<std::string>{"out.txt", "quorix4.wld"}));
}

// Neither the file open nor its backup, but a load data file all the same, behind a link.
TEST(WindowsExport, RefusesALinkToAnotherLoadDataFile) {
  TempLoadFile open;
  TempLoadFile other(1024, {}, 7);
  ASSERT_TRUE(open.Made() && other.Made());
  const std::string target = open.Beside("out.txt");
  ASSERT_TRUE(LinkTo(target, other.Path()));
  const loadout::FileResult result = loadout::ExportText(target, New, open.Path());
  EXPECT_EQ(result.Status, FileStatus::LoadDataTarget) << testsupport::Described(result);
  EXPECT_EQ(other.Bytes(), other.Original());
  EXPECT_EQ(open.Bytes(), open.Original());
  EXPECT_TRUE(LeadsTo(target, other.Path()));
}

// No one may put another folder in the held one's place until the move is done.
TEST(WindowsExport, HoldsTheFolderUntilTheTextIsInPlace) {
  TempLoadFile file;
  ASSERT_TRUE(file.Made());
  const std::string target = file.Beside("out.txt");
  ASSERT_TRUE(StoreFile(target, Old));
  const std::string moved = file.Directory() + "-moved";
  bool tried = false;
  DWORD refused = ERROR_SUCCESS;
  loadout::FileResult result;
  {
    const Win32Hook rename(Win32Call::Write, [&] {
      if (std::exchange(tried, true)) return;
      if (::MoveFileW(Wide(file.Directory()).c_str(), Wide(moved).c_str()) == FALSE)
        refused = ::GetLastError();
    });
    result = loadout::ExportText(target, New, file.Path());
  }
  ASSERT_TRUE(tried);
  EXPECT_EQ(refused, DWORD{ERROR_SHARING_VIOLATION});
  ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
  EXPECT_EQ(FileBytes(target), Bytes(New));
  EXPECT_EQ(FolderEntries(file.Directory()), (std::vector<std::string>{"out.txt", "quorix4.wld"}));
}

// The temporary is written by WriteAll: two writes cut short in a row, and the text is whole.
TEST(WindowsExport, WritesTheWholeTextAfterShortWrites) {
  TempLoadFile file;
  ASSERT_TRUE(file.Made());
  const std::string target = file.Beside("out.txt");
  ASSERT_TRUE(StoreFile(target, Old));
  loadout::FileResult result;
  {
    const Win32Fault cut(testsupport::ShortWriteTo{{10, 5}});
    result = loadout::ExportText(target, New, file.Path());
    EXPECT_EQ(cut.Changed(), 2);
  }
  ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
  EXPECT_EQ(FileBytes(target), Bytes(New));
  EXPECT_EQ(FolderEntries(file.Directory()), (std::vector<std::string>{"out.txt", "quorix4.wld"}));
}

// After the move only the folder's flush is left: a failure there is no failure to write.
TEST(WindowsExport, AFailedFlushOfTheFolderSaysTheTextIsInPlace) {
  TempLoadFile file;
  ASSERT_TRUE(file.Made());
  const std::string target = file.Beside("out.txt");
  ASSERT_TRUE(StoreFile(target, Old));
  std::optional<Win32Fault> flushes;
  loadout::FileResult result;
  {
    const Win32Hook moved(Win32Call::Move,
                          [&] { flushes.emplace(Win32Call::Flush, ERROR_IO_DEVICE); });
    result = loadout::ExportText(target, New, file.Path());
  }
  ASSERT_TRUE(flushes.has_value());
  EXPECT_EQ(flushes->Changed(), 1);
  flushes.reset();
  EXPECT_EQ(result.Status, FileStatus::NotDurable) << testsupport::Described(result);
  EXPECT_EQ(result.Detail.Step, loadout::FailedStep::FolderSync);
  EXPECT_EQ(result.Detail.Native, std::uint32_t{ERROR_IO_DEVICE});
  EXPECT_EQ(FileBytes(target), Bytes(New));
  EXPECT_EQ(FolderEntries(file.Directory()), (std::vector<std::string>{"out.txt", "quorix4.wld"}));
}

// A virus scanner that holds the file a moment is waited out at the move; the simulator, which
// holds it for as long as it runs, is named, and the old text stays.
struct SharingCase {
  const char* Name;
  int Times;  // how many moves meet the violation; -1 for every one
  bool Placed;
};

class WindowsExportSharing : public testing::TestWithParam<SharingCase> {};

TEST_P(WindowsExportSharing, IsWaitedOutOrWorded) {
  const SharingCase& c = GetParam();
  TempLoadFile file;
  ASSERT_TRUE(file.Made());
  const std::string target = file.Beside("out.txt");
  ASSERT_TRUE(StoreFile(target, Old));
  loadout::FileResult result;
  {
    const Win32Fault sharing(Win32Call::Move, ERROR_SHARING_VIOLATION, c.Times);
    result = loadout::ExportText(target, New, file.Path());
    if (c.Times > 0) {
      EXPECT_EQ(sharing.Changed(), c.Times);
    } else {
      // Tried again for about a second, not given up at once.
      EXPECT_GE(sharing.Changed(), 5);
    }
  }
  EXPECT_EQ(FileBytes(target), Bytes(c.Placed ? New : Old));
  EXPECT_EQ(FolderEntries(file.Directory()), (std::vector<std::string>{"out.txt", "quorix4.wld"}));
  if (c.Placed) {
    EXPECT_TRUE(result.Ok()) << testsupport::Described(result);
    return;
  }
  EXPECT_EQ(result.Status, FileStatus::IoError) << testsupport::Described(result);
  EXPECT_EQ(result.Detail.Native, std::uint32_t{ERROR_SHARING_VIOLATION});
  EXPECT_EQ(words::English(words::FailureReason(target, result.Status, result.Detail)),
            "another program, maybe the simulator, has the file open and does not let others "
            "write it; close it and try again");
}

INSTANTIATE_TEST_SUITE_P(AtTheMove, WindowsExportSharing,
                         testing::Values(SharingCase{"brief", 3, true},
                                         SharingCase{"lasting", -1, false}),
                         testsupport::ByName{});

}  // namespace
