// SPDX-License-Identifier: GPL-3.0-or-later
// Export on Windows onto a name another program changes meanwhile: at the temporary's write and
// at its flush (stepped into at the test program's import table), the target is moved aside
// and a link to the load data file takes its name. The load data file is never replaced, and
// the export is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "loadout/ExportTarget.h"
#include "tests/support/Described.h"
#include "tests/support/ParamName.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/Win32Faults.h"

namespace {

using loadout::FileStatus;
using testsupport::TempLoadFile;
using testsupport::Win32Call;
using testsupport::Win32Hook;

const std::string Old = "group 0  pylons 1 9\r\n";
const std::string New = "group 1  pylons 2 8\r\n  slot  0  racks   3  05 MK-82\r\n";

std::wstring Wide(const std::string& path) { return std::filesystem::path(path).wstring(); }

std::string Content(const std::string& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A symbolic link where the system lets users make one, else a second name of the same file:
// either way the name leads to the load data file.
bool LinkTo(const std::string& link, const std::string& file) {
  if (::CreateSymbolicLinkW(Wide(link).c_str(), Wide(file).c_str(),
                            SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != FALSE)
    return true;
  return ::CreateHardLinkW(Wide(link).c_str(), Wide(file).c_str(), nullptr) != FALSE;
}

struct SwapCase {
  const char* Name;
  Win32Call Call;
};

class WindowsExportRace : public ::testing::TestWithParam<SwapCase> {};

TEST_P(WindowsExportRace, NeverReplacesTheLoadDataFile) {
  TempLoadFile file;
  ASSERT_TRUE(file.Made());
  const std::string target = file.Beside("out.txt");
  { std::ofstream(std::filesystem::path(target), std::ios::binary) << Old; }
  bool swapped = false;
  loadout::FileResult result;
  {
    const Win32Hook swap(GetParam().Call, [&] {
      if (swapped) return;
      swapped = ::MoveFileW(Wide(target).c_str(), Wide(file.Beside("out.old")).c_str()) != FALSE &&
                LinkTo(target, file.Path());
    });
    result = loadout::ExportText(target, New, file.Path());
  }
  ASSERT_TRUE(swapped);
  EXPECT_EQ(result.Status, FileStatus::TargetSwapped) << testsupport::Described(result);
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_EQ(Content(file.Beside("out.old")), Old);
  EXPECT_EQ(Names(file.Directory()),
            (std::vector<std::string>{"out.old", "out.txt", "quorix4.wld"}));
}

INSTANTIATE_TEST_SUITE_P(EveryStep, WindowsExportRace,
                         ::testing::Values(SwapCase{"at the temporary's write", Win32Call::Write},
                                           SwapCase{"at the temporary's flush", Win32Call::Flush}),
                         testsupport::ByName{});

// Neither the file open nor its backup, but a load data file all the same, by another name.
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
}

TEST(WindowsExport, ReplacesAText) {
  TempLoadFile file;
  ASSERT_TRUE(file.Made());
  const std::string target = file.Beside("out.txt");
  { std::ofstream(std::filesystem::path(target), std::ios::binary) << Old; }
  const loadout::FileResult result = loadout::ExportText(target, New, file.Path());
  ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
  EXPECT_EQ(Content(target), New);
  EXPECT_EQ(Names(file.Directory()), (std::vector<std::string>{"out.txt", "quorix4.wld"}));
}

}  // namespace
