// SPDX-License-Identifier: GPL-3.0-or-later
// Export onto a name another program changes meanwhile: the name is resolved once, and the file
// checked is the one replaced or nothing is. The swaps come at the system calls between the
// check and the rename, through the save steps' seams, so each run takes the same turn.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "loadout/ExportTarget.h"
#include "tests/support/Described.h"
#include "tests/support/FolderContents.h"
#include "tests/support/ParamName.h"
#include "tests/support/SaveSteps.h"
#include "tests/support/TempLoadFile.h"

namespace {

using loadout::FileStatus;
using testsupport::FileBytes;
using testsupport::FolderEntries;
using testsupport::SaveStep;
using testsupport::StoreFile;
using testsupport::TempLoadFile;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

const std::string Old = "group 0  pylons 1 9\n";
const std::string New = "group 1  pylons 2 8\n  slot  0  racks   3  05 MK-82\n";

bool IsLink(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Another program moves the text aside and puts a link to the load data file in its place.
void SwapForLink(const TempLoadFile& file) {
  const std::string target = file.Beside("out.txt");
  ASSERT_EQ(std::rename(target.c_str(), file.Beside("out.old").c_str()), 0);
  ASSERT_EQ(::symlink("quorix4.wld", target.c_str()), 0);
}

struct SwapCase {
  const char* Name;
  SaveStep Step;
  bool Refused;  // the swap came before the last look at the name
};

class ExportRace : public testing::TestWithParam<SwapCase> {};

TEST_P(ExportRace, NeverReplacesTheLoadDataFile) {
  TempLoadFile file;
  ASSERT_TRUE(file.Made());
  const std::string target = file.Beside("out.txt");
  ASSERT_TRUE(StoreFile(target, Old));
  loadout::FileResult result;
  {
    const testsupport::AtSaveStep swap(GetParam().Step, [&] { SwapForLink(file); });
    result = loadout::ExportText(target, New, file.Path());
    ASSERT_TRUE(swap.Reached());
  }
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_EQ(FileBytes(file.Beside("out.old")), Bytes(Old));
  EXPECT_EQ(FolderEntries(file.Directory()),
            (std::vector<std::string>{"out.old", "out.txt", "quorix4.wld"}));
  if (GetParam().Refused) {
    EXPECT_EQ(result.Status, FileStatus::TargetSwapped) << testsupport::Described(result);
    EXPECT_EQ(result.Detail.Path, target);
    EXPECT_TRUE(IsLink(target));
  } else {
    // Past the last look the rename replaces the link itself, never what it leads to.
    EXPECT_TRUE(result.Ok()) << testsupport::Described(result);
    EXPECT_FALSE(IsLink(target));
    EXPECT_EQ(FileBytes(target), Bytes(New));
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, ExportRace,
    testing::Values(SwapCase{"at the temporary's creation, after the check's close",
                             SaveStep::Create, true},
                    SwapCase{"at the temporary's write", SaveStep::TextWrite, true},
                    SwapCase{"at the temporary's sync", SaveStep::Backup, true},
                    SwapCase{"at the rename, after the last look", SaveStep::Replace, false}),
    testsupport::ByName{});

// A link in place of a new name, made after the check found none: refused as well.
TEST(ExportRaceNewName, ALinkThatTakesANewNameIsNotFollowed) {
  TempLoadFile file;
  ASSERT_TRUE(file.Made());
  const std::string target = file.Beside("out.txt");
  loadout::FileResult result;
  {
    const testsupport::AtSaveStep swap(
        SaveStep::TextWrite, [&] { ASSERT_EQ(::symlink("quorix4.wld", target.c_str()), 0); });
    result = loadout::ExportText(target, New, file.Path());
  }
  EXPECT_EQ(result.Status, FileStatus::TargetSwapped) << testsupport::Described(result);
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_TRUE(IsLink(target));
  EXPECT_EQ(FolderEntries(file.Directory()), (std::vector<std::string>{"out.txt", "quorix4.wld"}));
}

// Neither the file open nor its backup, but a load data file all the same, behind a link.
TEST(Export, RefusesALinkToAnotherLoadDataFile) {
  TempLoadFile open;
  TempLoadFile other(1024, {}, 7);
  ASSERT_TRUE(open.Made() && other.Made());
  const std::string target = open.Beside("out.txt");
  ASSERT_EQ(::symlink(other.Path().c_str(), target.c_str()), 0);
  const loadout::FileResult result = loadout::ExportText(target, New, open.Path());
  EXPECT_EQ(result.Status, FileStatus::LoadDataTarget) << testsupport::Described(result);
  EXPECT_EQ(other.Bytes(), other.Original());
  EXPECT_EQ(open.Bytes(), open.Original());
  EXPECT_TRUE(IsLink(target));
}

TEST(Export, WritesThroughALinkToText) {
  TempLoadFile file;
  ASSERT_TRUE(file.Made());
  ASSERT_TRUE(StoreFile(file.Beside("real.txt"), Old));
  ASSERT_EQ(::symlink("real.txt", file.Beside("out.txt").c_str()), 0);
  ASSERT_TRUE(loadout::ExportText(file.Beside("out.txt"), New, file.Path()).Ok());
  EXPECT_TRUE(IsLink(file.Beside("out.txt")));
  EXPECT_EQ(FileBytes(file.Beside("real.txt")), Bytes(New));
}

// The temporary is written by plain writes: two cut short in a row, and the text is whole.
TEST(Export, WritesTheWholeTextAfterShortWrites) {
  TempLoadFile file;
  ASSERT_TRUE(file.Made());
  const std::string target = file.Beside("out.txt");
  ASSERT_TRUE(StoreFile(target, Old));
  loadout::FileResult result;
  {
    const testsupport::ShortWrite cut(std::vector<std::size_t>{10, 5});
    result = loadout::ExportText(target, New, file.Path());
    EXPECT_EQ(cut.Cut(), 2);
  }
  ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
  EXPECT_EQ(FileBytes(target), Bytes(New));
}

// After the rename only the folder's sync is left: a failure there is no failure to write.
struct AfterCase {
  const char* Name;
  int Error;
};

class ExportAfterReplace : public testing::TestWithParam<AfterCase> {};

TEST_P(ExportAfterReplace, SaysTheTextIsInPlace) {
  TempLoadFile file;
  ASSERT_TRUE(file.Made());
  const std::string target = file.Beside("out.txt");
  ASSERT_TRUE(StoreFile(target, Old));
  loadout::FileResult result;
  {
    const testsupport::SaveStepFault fault(SaveStep::FolderSync, GetParam().Error);
    result = loadout::ExportText(target, New, file.Path());
    EXPECT_EQ(fault.Failed(), 1);
  }
  EXPECT_EQ(result.Status, FileStatus::NotDurable) << testsupport::Described(result);
  EXPECT_EQ(result.Detail.Number, GetParam().Error);
  EXPECT_EQ(FileBytes(target), Bytes(New));
  EXPECT_EQ(FolderEntries(file.Directory()), (std::vector<std::string>{"out.txt", "quorix4.wld"}));
}

INSTANTIATE_TEST_SUITE_P(FolderSync, ExportAfterReplace,
                         testing::Values(AfterCase{"an input output error", EIO},
                                         AfterCase{"no space", ENOSPC}),
                         testsupport::ByName{});

}  // namespace
