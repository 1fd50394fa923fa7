// SPDX-License-Identifier: GPL-3.0-or-later
// The document's rules, with no window: what is saved where, what asks first, and what one
// step of the history is.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "loadout/Document.h"
#include "tests/support/Blocks.h"
#include "tests/support/DataSyncFault.h"
#include "tests/support/Described.h"
#include "tests/support/FolderContents.h"
#include "tests/support/PlainWrite.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/SaveSteps.h"
#include "tests/support/TempDir.h"
#include "tests/support/TempLoadFile.h"

namespace {

using loadout::BlockSet;
using loadout::Document;
using loadout::FileResult;
using loadout::FileStatus;
using testsupport::Block;
using testsupport::FileBytes;
using testsupport::FolderEntries;
using testsupport::RandomBlocks;
using testsupport::TempLoadFile;

// A file, and a document that has read it.
struct ReadFile {
  explicit ReadFile(std::uint32_t seed) : ReadFile(RandomBlocks(seed), seed) {}
  ReadFile(const BlockSet& stored, std::uint32_t seed) : Stored(stored), File(1024, stored, seed) {
    Edited.ChooseFile(File.Path());
    Result = Edited.Read();
  }

  BlockSet Stored;
  TempLoadFile File;
  Document Edited;
  FileResult Result;
};

TEST(Document, ReadStartsCleanAndSaveWritesTheEdits) {
  ReadFile s(1);
  ASSERT_TRUE(s.File.Made());
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  EXPECT_EQ(s.Edited.Blocks(), s.Stored);
  EXPECT_TRUE(s.Edited.MaySave());
  EXPECT_FALSE(s.Edited.HasUnsavedChanges());
  EXPECT_FALSE(s.Edited.CanUndo());

  s.Edited.ReplaceGroup(1, Block({{0, 5, 3}}));
  EXPECT_TRUE(s.Edited.HasUnsavedChanges());
  const loadout::SaveResult saved = s.Edited.Save();

  ASSERT_TRUE(saved.Ok()) << testsupport::Described(saved);
  EXPECT_FALSE(s.Edited.HasUnsavedChanges());
  EXPECT_EQ(s.File.Blocks(), s.Edited.Blocks());
  EXPECT_TRUE(s.File.OutsideBlocksUnchanged()) << s.File.OutsideBlocksChanges();
}

// Another program wrote one byte of the blocks after our Read.
struct OtherWriterCase {
  const char* Name;
  bool Overwrite;  // the user's answer to the question the window asks
};

class OtherWriter : public ::testing::TestWithParam<OtherWriterCase> {};

TEST_P(OtherWriter, SavesOnlyWhenTheUserSaysSo) {
  ReadFile s(2);
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  s.Edited.ReplaceGroup(0, Block({{0, 7, 2}}));
  BlockSet theirs = s.Stored;
  theirs[4].Racks[9] ^= 1;
  ASSERT_TRUE(s.File.WriteBlocks(theirs));

  ASSERT_EQ(s.Edited.Save().Status, FileStatus::ChangedOnDisk);
  EXPECT_EQ(s.File.Blocks(), theirs);
  EXPECT_TRUE(s.Edited.HasUnsavedChanges());

  if (GetParam().Overwrite) {
    const loadout::SaveResult overwritten = s.Edited.Overwrite();
    ASSERT_TRUE(overwritten.Ok()) << testsupport::Described(overwritten);
    EXPECT_EQ(s.File.Blocks(), s.Edited.Blocks());
    EXPECT_FALSE(s.Edited.HasUnsavedChanges());
    // Ours are now what the file is known to hold: the next save asks nothing.
    s.Edited.ReplaceGroup(0, Block({{0, 8, 1}}));
    EXPECT_TRUE(s.Edited.Save().Ok());
    EXPECT_EQ(s.File.Blocks(), s.Edited.Blocks());
  } else {
    // Cancelled: theirs stay, ours stay unsaved, and asking again finds them again.
    EXPECT_EQ(s.Edited.Save().Status, FileStatus::ChangedOnDisk);
    EXPECT_EQ(s.File.Blocks(), theirs);
    EXPECT_TRUE(s.Edited.HasUnsavedChanges());
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, OtherWriter,
                         ::testing::Values(OtherWriterCase{"Overwrite", true},
                                           OtherWriterCase{"Cancel", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Each kind of failed save, then one that completes: our own write, whether put back, there in
// part or not synced, is not taken for another program's. Until then the edits count as unsaved,
// even undone back to what the file held.
struct FailedWriteCase {
  const char* Name;
  std::function<loadout::SaveResult(Document&, const std::string& path)> FailingSave;
  loadout::FileNow Left;
};

loadout::SaveResult SaveWhileSyncFails(Document& document, const std::string&) {
  const testsupport::DataSyncFault fault(EIO);
  return document.Save();
}

loadout::SaveResult SaveWhileTheWriteFails(Document& document, const std::string&) {
  const testsupport::SaveStepFault fault(testsupport::SaveStep::Write, EIO);
  return document.Save();
}

// Cut short inside group 2's block, and the undoing never made durable.
loadout::SaveResult SaveWrittenInPart(Document& document, const std::string&) {
  const testsupport::ShortWrite cut(246);
  const testsupport::DataSyncFault fault(EIO);
  return document.Save();
}

// Another program makes the file longer while our write is under way.
loadout::SaveResult SaveWhileTheSizeChanges(Document& document, const std::string& path) {
  const testsupport::AtSaveStep grow(testsupport::SaveStep::Write,
                                     [&] { std::ofstream(path, std::ios::app) << "more"; });
  return document.Save();
}

class FailedWrite : public ::testing::TestWithParam<FailedWriteCase> {};

TEST_P(FailedWrite, LeavesTheEditsUnsavedThenASaveCompletes) {
  ReadFile s(3);
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  for (int g = 0; g < loadout::GroupCount; ++g) s.Edited.ReplaceGroup(g, RandomBlocks(4)[g]);

  const loadout::SaveResult failed = GetParam().FailingSave(s.Edited, s.File.Path());
  EXPECT_FALSE(failed.Ok());
  EXPECT_EQ(failed.File, GetParam().Left);
  EXPECT_TRUE(s.Edited.HasUnsavedChanges());
  // A write put back whole and synced leaves the file as it was known: undoing every edit then
  // leaves nothing unsaved. One that may be there in part leaves the file's state unknown.
  const bool unknown = GetParam().Left != loadout::FileNow::AsBefore;
  EXPECT_EQ(s.Edited.FileStateUnknown(), unknown);
  while (s.Edited.Undo()) {
    EXPECT_EQ(s.Edited.HasUnsavedChanges(), unknown || s.Edited.CanUndo());
  }
  while (s.Edited.Redo()) EXPECT_TRUE(s.Edited.HasUnsavedChanges());

  const loadout::SaveResult next = s.Edited.Save();
  ASSERT_TRUE(next.Ok()) << testsupport::Described(next);
  EXPECT_EQ(s.File.Blocks(), RandomBlocks(4));
  EXPECT_FALSE(s.Edited.HasUnsavedChanges());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedWrite,
    ::testing::Values(FailedWriteCase{"SyncFails", SaveWhileSyncFails, loadout::FileNow::Unsure},
                      FailedWriteCase{"WritePutBack", SaveWhileTheWriteFails,
                                      loadout::FileNow::AsBefore},
                      FailedWriteCase{"WrittenInPart", SaveWrittenInPart, loadout::FileNow::Unsure},
                      FailedWriteCase{"SizeChangedDuringTheSave", SaveWhileTheSizeChanges,
                                      loadout::FileNow::Unsure}),
    [](const auto& info) { return std::string(info.param.Name); });

// As apply runs again after a failed sync: the file holds the load-out already, in the cache at
// least; but the failed writeback may have marked its pages clean, so they are written again,
// unchanged, and synced.
TEST(Document, NothingToSaveAfterAFailedSyncIsWrittenAgainAndSynced) {
  ReadFile s(13);
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  s.Edited.ReplaceGroup(1, Block({{0, 5, 3}}));
  {
    const testsupport::DataSyncFault fault(EIO);
    ASSERT_EQ(s.Edited.Save().Status, FileStatus::IoError);
  }
  Document again;
  again.ChooseFile(s.File.Path());
  ASSERT_TRUE(again.Read().Ok());
  ASSERT_FALSE(again.HasUnsavedChanges());
  const std::vector<std::uint8_t> before = s.File.Bytes();

  const testsupport::AtSaveStep write(testsupport::SaveStep::Write, [] {});
  const testsupport::AtSaveStep sync(testsupport::SaveStep::Sync, [] {});
  const loadout::SaveResult confirmed = again.ConfirmSaved();

  EXPECT_TRUE(confirmed.Ok()) << testsupport::Described(confirmed);
  EXPECT_TRUE(write.Reached());
  EXPECT_TRUE(sync.Reached());
  EXPECT_EQ(s.File.Bytes(), before);
}

TEST(Document, UndoPastASaveBringsTheChangeBackAndSavesAgain) {
  ReadFile s(5);
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  const BlockSet stored = s.Stored;
  s.Edited.ReplaceGroup(2, Block({{0, 42, 1}}));
  const BlockSet edited = s.Edited.Blocks();
  ASSERT_TRUE(s.Edited.Save().Ok());

  ASSERT_TRUE(s.Edited.Undo());
  EXPECT_EQ(s.Edited.Blocks(), stored);
  EXPECT_TRUE(s.Edited.HasUnsavedChanges());
  ASSERT_TRUE(s.Edited.Save().Ok());
  EXPECT_EQ(s.File.Blocks(), stored);
  EXPECT_FALSE(s.Edited.HasUnsavedChanges());

  ASSERT_TRUE(s.Edited.Redo());
  EXPECT_EQ(s.Edited.Blocks(), edited);
  EXPECT_TRUE(s.Edited.HasUnsavedChanges());
  ASSERT_TRUE(s.Edited.Save().Ok());
  EXPECT_EQ(s.File.Blocks(), edited);
}

TEST(Document, ReadClearsTheHistory) {
  ReadFile s(6);
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  s.Edited.ReplaceGroup(0, Block({{0, 1, 1}}));
  s.Edited.ReplaceGroup(1, Block({{0, 2, 2}}));
  ASSERT_TRUE(s.Edited.Undo());
  ASSERT_TRUE(s.Edited.CanUndo() && s.Edited.CanRedo());

  ASSERT_TRUE(s.Edited.Read().Ok());

  EXPECT_FALSE(s.Edited.CanUndo());
  EXPECT_FALSE(s.Edited.CanRedo());
  EXPECT_FALSE(s.Edited.Undo());
  EXPECT_EQ(s.Edited.Blocks(), s.Stored);
  EXPECT_FALSE(s.Edited.HasUnsavedChanges());
}

TEST(Document, AFailedReadChangesNothingButTheChosenName) {
  ReadFile s(7);
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  s.Edited.ReplaceGroup(3, Block({{0, 3, 3}}));
  const BlockSet edited = s.Edited.Blocks();
  const std::string missing = s.File.Directory() + "/missing.wld";

  s.Edited.ChooseFile(missing);
  EXPECT_EQ(s.Edited.Read().Status, FileStatus::CannotOpen);

  EXPECT_EQ(s.Edited.FileName(), missing);
  EXPECT_EQ(s.Edited.ReadFrom(), s.File.Path());
  EXPECT_EQ(s.Edited.Blocks(), edited);
  EXPECT_TRUE(s.Edited.CanUndo());
  EXPECT_TRUE(s.Edited.HasUnsavedChanges());
}

// Save writes only where the blocks came from: never into a file chosen but not read.
TEST(Document, AChosenFileThatWasNotReadIsNeverWritten) {
  ReadFile s(8);
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  TempLoadFile other(1024, RandomBlocks(9), 9);
  ASSERT_TRUE(other.Made());
  s.Edited.ReplaceGroup(0, Block({{0, 9, 3}}));

  s.Edited.ChooseFile(other.Path());

  EXPECT_FALSE(s.Edited.MaySave());
  ASSERT_TRUE(s.Edited.Save().Ok());
  EXPECT_EQ(other.Bytes(), other.Original());
  EXPECT_EQ(FolderEntries(other.Directory()), std::vector<std::string>{"quorix4.wld"});
  EXPECT_EQ(s.File.Blocks(), s.Edited.Blocks());
}

TEST(Document, NothingReadNothingSaved) {
  TempLoadFile file(1024, RandomBlocks(10), 10);
  ASSERT_TRUE(file.Made());
  Document document;
  document.ChooseFile(file.Path());
  document.ReplaceGroup(0, Block({{0, 9, 3}}));

  EXPECT_FALSE(document.MaySave());
  EXPECT_FALSE(document.HasUnsavedChanges());
  EXPECT_EQ(document.Save().Status, FileStatus::NotRead);
  EXPECT_EQ(document.Overwrite().Status, FileStatus::NotRead);
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_EQ(FolderEntries(file.Directory()), std::vector<std::string>{"quorix4.wld"});
}

// Each edit that changes a byte is one step, labelled for the undo command; one that changes
// nothing is none.
struct EditCase {
  const char* Name;
  std::function<void(Document&)> Edit;
  std::optional<loadout::StepKind> Step;  // none: no step
};

class Edit : public ::testing::TestWithParam<EditCase> {};

TEST_P(Edit, IsOneStepOrNone) {
  const EditCase& c = GetParam();
  ReadFile s(11);
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  s.Edited.ReplaceGroup(2, Block({{0, 5, 3}, {3, 6, 2}}));
  const BlockSet before = s.Edited.Blocks();

  c.Edit(s.Edited);

  EXPECT_EQ(s.Edited.UndoStep(), c.Step.value_or(loadout::StepKind::ReplaceGroup));
  EXPECT_EQ(s.Edited.Blocks() != before, c.Step.has_value());
  ASSERT_TRUE(s.Edited.Undo());
  if (c.Step) {
    EXPECT_EQ(s.Edited.Blocks(), before);
    EXPECT_EQ(s.Edited.RedoStep(), c.Step);
    ASSERT_TRUE(s.Edited.Redo());
    EXPECT_NE(s.Edited.Blocks(), before);
  } else {
    EXPECT_EQ(s.Edited.Blocks(), s.Stored);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Edit,
    ::testing::Values(
        EditCase{"AddWeapon", [](Document& d) { d.AddWeapon(2, 9); }, loadout::StepKind::AddWeapon},
        EditCase{"AddPresentWeapon", [](Document& d) { d.AddWeapon(2, 6); }, std::nullopt},
        EditCase{"RemoveWeapon", [](Document& d) { d.RemoveWeapon(2, 5); },
                 loadout::StepKind::RemoveWeapon},
        EditCase{"RemoveAbsentWeapon", [](Document& d) { d.RemoveWeapon(2, 9); }, std::nullopt},
        EditCase{"SetRacks", [](Document& d) { d.SetRacks(2, 6, 1); },
                 loadout::StepKind::UpdateRacks},
        EditCase{"SetSameRacks", [](Document& d) { d.SetRacks(2, 6, 2); }, std::nullopt},
        EditCase{"ReplaceManySlotsAtOnce",
                 [](Document& d) {
                   d.ReplaceGroup(2, Block({{1, 1, 1}, {7, 2, 2}, {31, 3, 3}}));
                 },
                 loadout::StepKind::ReplaceGroup},
        EditCase{"ReplaceWithTheSameBlock", [](Document& d) { d.ReplaceGroup(2, d.Blocks()[2]); },
                 std::nullopt},
        EditCase{
            "ImportTwoGroups",
            [](Document& d) {
              EXPECT_TRUE(d.ImportGroups({{0, Block({{0, 1, 1}}), 1}, {2, Block({{4, 7, 2}}), 2}}));
            },
            loadout::StepKind::ImportLoadout},
        EditCase{"ImportWhatIsThereAlready",
                 [](Document& d) { EXPECT_FALSE(d.ImportGroups(loadout::GroupsOf(d.Blocks()))); },
                 std::nullopt},
        EditCase{"ReplaceAGroupThatIsNone",
                 [](Document& d) {
                   EXPECT_FALSE(d.ReplaceGroup(5, Block({{0, 1, 1}})));
                 },
                 std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

// A weapon held in several slots (a file or apply can make one) goes from all of them at once,
// and comes back to all of them at one undo.
TEST(Document, RemovingAWeaponHeldTwiceIsOneStep) {
  ReadFile s(11);
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  s.Edited.ReplaceGroup(2, Block({{0, 5, 3}, {3, 6, 2}, {9, 5, 1}}));
  const BlockSet held = s.Edited.Blocks();

  ASSERT_TRUE(s.Edited.RemoveWeapon(2, 5));

  EXPECT_FALSE(s.Edited.Loadout().FindSlot(2, 5));
  EXPECT_EQ(s.Edited.Blocks()[2], Block({{3, 6, 2}}));
  ASSERT_TRUE(s.Edited.Undo());
  EXPECT_EQ(s.Edited.Blocks(), held);
  EXPECT_EQ(s.Edited.UndoStep(), loadout::StepKind::ReplaceGroup);
}

TEST(Document, ANewEditDropsWhatWasUndone) {
  ReadFile s(BlockSet{}, 12);
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  s.Edited.AddWeapon(0, 1);
  s.Edited.AddWeapon(0, 2);
  ASSERT_TRUE(s.Edited.Undo());

  s.Edited.AddWeapon(0, 3);

  EXPECT_FALSE(s.Edited.CanRedo());
  EXPECT_FALSE(s.Edited.Redo());
  ASSERT_TRUE(s.Edited.Undo());
  ASSERT_TRUE(s.Edited.Undo());
  EXPECT_FALSE(s.Edited.CanUndo());
  EXPECT_EQ(s.Edited.Blocks(), s.Stored);
}

// The original is the first save's backup: read from it only while it is a regular file that
// holds the blocks, restored as one step that writes nothing.
TEST(Document, RestoringTheOriginalIsOneStepAndWritesNothing) {
  ReadFile s(1);
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  BlockSet original{};
  EXPECT_EQ(s.Edited.ReadOriginal(original).Status, FileStatus::CannotOpen);  // none yet
  s.Edited.ReplaceGroup(2, Block({{0, 5, 3}}));
  ASSERT_TRUE(s.Edited.Save().Ok());
  s.Edited.ReplaceGroup(4, Block({{1, 6, 1}}));
  const BlockSet edited = s.Edited.Blocks();
  const std::vector<std::uint8_t> saved = s.File.Bytes();

  ASSERT_TRUE(s.Edited.ReadOriginal(original).Ok());
  EXPECT_EQ(original, s.Stored);
  s.Edited.RestoreOriginal(original);

  EXPECT_EQ(s.Edited.Blocks(), s.Stored);
  EXPECT_TRUE(s.Edited.HasUnsavedChanges());
  EXPECT_EQ(s.Edited.UndoStep(), loadout::StepKind::RestoreOriginal);
  EXPECT_EQ(s.File.Bytes(), saved);
  ASSERT_TRUE(s.Edited.Undo());
  EXPECT_EQ(s.Edited.Blocks(), edited);
  ASSERT_TRUE(s.Edited.Redo());
  EXPECT_EQ(s.Edited.Blocks(), s.Stored);
}

TEST(Document, AnOriginalThatIsNoRegularLoadDataFileIsNone) {
  ReadFile s(2);
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  const std::string bak = *s.Edited.OriginalPath();
  EXPECT_EQ(bak, s.File.Path() + ".bak");
  BlockSet original{};
  ASSERT_TRUE(testsupport::StoreFile(bak, std::string("\0\x01too short", 11)));
  EXPECT_EQ(s.Edited.ReadOriginal(original).Status, FileStatus::TooShort);
  ASSERT_EQ(std::remove(bak.c_str()), 0);
  const TempLoadFile elsewhere(1024, RandomBlocks(3), 3);
  ASSERT_EQ(::symlink(elsewhere.Path().c_str(), bak.c_str()), 0);
  EXPECT_EQ(s.Edited.ReadOriginal(original).Status, FileStatus::CannotOpen);
  EXPECT_EQ(original, BlockSet{});
}

}  // namespace

namespace {

// The names a user may choose the file by, relative to its folder when not absolute.
enum class Name { Relative, Absolute, DotSlash, SymbolicLink, HardLink };

struct NameCase {
  const char* Label;
  Name Kind;
};

// Works in the file's folder for the test's time, so that relative names lead there.
class InFolder {
 public:
  explicit InFolder(const std::string& folder) {
    char here[4096];
    if (::getcwd(here, sizeof here)) previous_ = here;
    entered_ = ::chdir(folder.c_str()) == 0;
  }
  ~InFolder() {
    if (entered_) static_cast<void>(::chdir(previous_.c_str()));
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;
  bool Entered() const { return entered_; }

 private:
  std::string previous_;
  bool entered_ = false;
};

std::string NameFor(Name kind, const TempLoadFile& file) {
  switch (kind) {
    case Name::Relative: return "quorix4.wld";
    case Name::Absolute: return file.Path();
    case Name::DotSlash: return "./quorix4.wld";
    case Name::SymbolicLink:
      return ::symlink("quorix4.wld", (file.Directory() + "/link.wld").c_str()) == 0 ? "link.wld"
                                                                                     : "";
    case Name::HardLink:
      return ::link(file.Path().c_str(), (file.Directory() + "/hard.wld").c_str()) == 0
                 ? file.Directory() + "/hard.wld"
                 : "";
  }
  return {};
}

class SameFileByAnotherName : public ::testing::TestWithParam<NameCase> {};

// Read by its relative name, as a start from the command line gives it; then chosen again.
TEST_P(SameFileByAnotherName, MaySaveAndSaveWrites) {
  const BlockSet stored = RandomBlocks(90);
  TempLoadFile file(1024, stored, 91);
  ASSERT_TRUE(file.Made());
  InFolder folder(file.Directory());
  ASSERT_TRUE(folder.Entered());
  Document document;
  document.ChooseFile("quorix4.wld");
  ASSERT_TRUE(document.Read().Ok());
  document.ReplaceGroup(2, Block({{0, 5, 1}}));

  const std::string name = NameFor(GetParam().Kind, file);
  ASSERT_FALSE(name.empty());
  document.ChooseFile(name);

  EXPECT_TRUE(document.MaySave());
  const loadout::SaveResult saved = document.Save();
  ASSERT_TRUE(saved.Ok()) << testsupport::Described(saved);
  EXPECT_EQ(file.Blocks(), document.Blocks());
  EXPECT_FALSE(document.HasUnsavedChanges());
}

INSTANTIATE_TEST_SUITE_P(Names, SameFileByAnotherName,
                         ::testing::Values(NameCase{"Relative", Name::Relative},
                                           NameCase{"Absolute", Name::Absolute},
                                           NameCase{"DotSlash", Name::DotSlash},
                                           NameCase{"SymbolicLink", Name::SymbolicLink},
                                           NameCase{"HardLink", Name::HardLink}),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST(Document, AnotherFileIsNotTheOneRead) {
  ReadFile s(92);
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  const TempLoadFile other(1024, RandomBlocks(93), 94);
  s.Edited.ChooseFile(other.Path());
  EXPECT_FALSE(s.Edited.MaySave());
}

// Another program saved its own file and renamed it over ours, as many editors do.
TEST(Document, AFileReplacedByARenameIsAnotherProgramsChange) {
  ReadFile s(95);
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  s.Edited.ReplaceGroup(0, Block({{0, 7, 2}}));
  const std::string replacement = s.File.Directory() + "/new.wld";
  {
    std::ofstream out(replacement, std::ios::binary);
    for (const std::uint8_t byte : s.File.Original()) out.put(static_cast<char>(byte));
  }
  ASSERT_EQ(::rename(replacement.c_str(), s.File.Path().c_str()), 0);
  const std::vector<std::uint8_t> before = s.File.Bytes();

  EXPECT_TRUE(s.Edited.MaySave());
  const loadout::SaveResult saved = s.Edited.Save();

  EXPECT_EQ(saved.Status, FileStatus::ChangedOnDisk);
  EXPECT_EQ(saved.File, loadout::FileNow::AsBefore);
  EXPECT_EQ(s.File.Bytes(), before);
  EXPECT_TRUE(s.Edited.HasUnsavedChanges());
  // The user's answer: replace it. From then on it is the file the blocks belong to.
  ASSERT_TRUE(s.Edited.Overwrite().Ok());
  s.Edited.ReplaceGroup(1, Block({{0, 8, 1}}));
  EXPECT_TRUE(s.Edited.Save().Ok());
  EXPECT_EQ(s.File.Blocks(), s.Edited.Blocks());
}

// A README, or a load-out given where the load data file belongs: named for what it is.
TEST(Document, ReadRefusesATextFile) {
  const testsupport::TempDir dir;
  const std::string path = dir.File("README.md");
  std::string text;
  while (text.size() < 2000) text += "# Quorix\nA line of text, as a README has them.\n";
  std::ofstream(path) << text;
  Document document;
  document.ChooseFile(path);

  const FileResult read = document.Read();

  EXPECT_EQ(read.Status, FileStatus::NotLoadData);
  EXPECT_EQ(read.Detail.Path, path);
  EXPECT_FALSE(document.ReadFrom().has_value());
  EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"README.md"});
}

}  // namespace

namespace {

// A save refused before it wrote a byte changes nothing the document knows of the file: with
// nothing edited nothing is unsaved afterwards, and with an edit only the edit is.
struct RefusalCase {
  const char* Name;
  FileStatus Status;
  std::function<void(const TempLoadFile&)> Arrange;
};

class RefusedSave : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedSave, ChangesNothingTheDocumentKnows) {
  for (const bool edited : {false, true}) {
    ReadFile s(30);
    ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
    if (edited) s.Edited.ReplaceGroup(2, Block({{0, 5, 3}}));
    GetParam().Arrange(s.File);
    const std::vector<std::uint8_t> arranged = s.File.Bytes();

    const loadout::SaveResult saved =
        edited ? s.Edited.Save() : s.Edited.Overwrite(s.Edited.KnownOnDisk());

    EXPECT_EQ(saved.Status, GetParam().Status) << testsupport::Described(saved);
    EXPECT_EQ(saved.File, loadout::FileNow::AsBefore);
    EXPECT_EQ(s.Edited.DiffersFromFile(), edited);
    EXPECT_FALSE(s.Edited.FileStateUnknown());
    EXPECT_EQ(s.Edited.HasUnsavedChanges(), edited);
    EXPECT_EQ(s.File.Bytes(), arranged);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedSave,
    ::testing::Values(
        RefusalCase{"BackupIsAFolder", FileStatus::BackupFailed,
                    [](const TempLoadFile& f) { ::mkdir((f.Path() + ".bak").c_str(), 0755); }},
        RefusalCase{"BackupIsEmpty", FileStatus::NotABackup,
                    [](const TempLoadFile& f) { std::ofstream(f.Path() + ".bak"); }},
        RefusalCase{"FileMadeReadOnly", FileStatus::ReadOnly,
                    [](const TempLoadFile& f) { ::chmod(f.Path().c_str(), 0444); }},
        RefusalCase{"AnotherWriter", FileStatus::ChangedOnDisk,
                    [](const TempLoadFile& f) {
                      ASSERT_TRUE(testsupport::WriteLoadout(f.Path(), RandomBlocks(31)).Ok());
                    }}),
    [](const auto& info) { return std::string(info.param.Name); });

// A file without write permission: the tool's Read refuses it as its Save would; the window's
// Read opens it to be looked at, and Save then refuses without writing and keeps the edits,
// until the file is writable again.
TEST(Document, ReadOnlyFileIsReadOnlyWhenAskedFor) {
  TempLoadFile file(1024, RandomBlocks(35), 35);
  ASSERT_TRUE(file.Made());
  ASSERT_EQ(::chmod(file.Path().c_str(), 0444), 0);
  Document refused;
  refused.ChooseFile(file.Path());
  EXPECT_EQ(refused.Read().Status, FileStatus::ReadOnly);
  EXPECT_FALSE(refused.ReadFrom().has_value());

  Document document;
  document.ChooseFile(file.Path());
  const FileResult read = document.Read(Document::ReadOnlyFiles::Opened);
  ASSERT_TRUE(read.Ok()) << testsupport::Described(read);
  EXPECT_TRUE(document.ReadOnly());
  EXPECT_EQ(document.Blocks(), RandomBlocks(35));
  document.ReplaceGroup(1, Block({{0, 5, 3}}));
  const loadout::SaveResult saved = document.Save();
  EXPECT_EQ(saved.Status, FileStatus::ReadOnly) << testsupport::Described(saved);
  EXPECT_EQ(saved.File, loadout::FileNow::AsBefore);
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_TRUE(document.HasUnsavedChanges());
  EXPECT_TRUE(document.ReadOnly());

  ASSERT_EQ(::chmod(file.Path().c_str(), 0644), 0);
  const loadout::SaveResult again = document.Save();
  ASSERT_TRUE(again.Ok()) << testsupport::Described(again);
  EXPECT_FALSE(document.ReadOnly());
  EXPECT_EQ(file.Blocks(), document.Blocks());
}

// The other-writer question shows the file as it was when asked; a third write before the
// click is not overwritten unseen: Overwrite asks for what the user saw.
TEST(Document, OverwriteWritesOnlyOverWhatTheUserSaw) {
  ReadFile s(32);
  ASSERT_TRUE(s.Result.Ok()) << testsupport::Described(s.Result);
  s.Edited.ReplaceGroup(0, Block({{1, 7, 2}}));
  ASSERT_TRUE(testsupport::WriteLoadout(s.File.Path(), RandomBlocks(33)).Ok());
  ASSERT_EQ(s.Edited.Save().Status, FileStatus::ChangedOnDisk);
  BlockSet seen{};
  ASSERT_TRUE(s.Edited.ReadFileNow(seen).Ok());
  ASSERT_TRUE(testsupport::WriteLoadout(s.File.Path(), RandomBlocks(34)).Ok());

  EXPECT_EQ(s.Edited.Overwrite(seen).Status, FileStatus::ChangedOnDisk);
  EXPECT_EQ(s.File.Blocks(), RandomBlocks(34));

  ASSERT_TRUE(s.Edited.ReadFileNow(seen).Ok());
  const loadout::SaveResult overwritten = s.Edited.Overwrite(seen);
  ASSERT_TRUE(overwritten.Ok()) << testsupport::Described(overwritten);
  EXPECT_EQ(s.File.Blocks(), s.Edited.Blocks());
  EXPECT_FALSE(s.Edited.HasUnsavedChanges());
}

}  // namespace
