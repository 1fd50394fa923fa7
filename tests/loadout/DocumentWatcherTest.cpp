// SPDX-License-Identifier: GPL-3.0-or-later
// The document's one watcher hears of every change exactly once, after it, whoever made it, and
// of nothing that changed nothing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "loadout/Document.h"
#include "tests/support/Blocks.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/TempLoadFile.h"

namespace {

using loadout::Document;
using loadout::DocumentChange;
using loadout::StepKind;
using Kind = loadout::DocumentChange::Kind;
using testsupport::Block;

// One record per watcher call: the kind of change and, only for edits, which step it was. The
// defaulted equality lets a whole vector of these be compared against a case's expected list, in
// order.
struct Heard {
  Kind What;
  std::optional<StepKind> Edit;
  bool operator==(const Heard&) const = default;
};

// Googletest finds this by argument lookup and uses it to print a failing Heard, with both enums
// shown as plain integers.
void PrintTo(const Heard& heard, std::ostream* out) {
  *out << "kind " << int(heard.What);
  if (heard.Edit) *out << " edit " << int(*heard.Edit);
}

struct WatchCase {
  const char* Name;
  // Gets the prepared document and the path of a second readable file, so a case can choose a file
  // other than the one already open.
  std::function<void(Document&, const std::string& otherFile)> Change;
  std::vector<Heard> Told;  // nothing: the call changed nothing
};

class Watcher : public ::testing::TestWithParam<WatchCase> {};

// A document that has read a file and made one edit, so that undo, save and the rest have
// something to work on; what the watcher heard before the change is forgotten.
TEST_P(Watcher, HearsEachChangeOnceAfterIt) {
  // Each case runs on a fresh document and fresh files, so no case sees what another left behind.
  const WatchCase& c = GetParam();
  testsupport::TempLoadFile file(1024, testsupport::RandomBlocks(40), 40);
  testsupport::TempLoadFile other(1024, testsupport::RandomBlocks(41), 41);
  ASSERT_TRUE(file.Made() && other.Made());
  Document document;
  std::vector<Heard> heard;
  // Filled inside the watcher, so after a change it holds the blocks the watcher saw when it was
  // last called.
  loadout::BlockSet blocksWhenTold{};
  // The watcher reads the document back through the captured reference. This only shows the
  // finished state if the call comes after the change is applied.
  document.Watch([&](const DocumentChange& change) {
    heard.push_back({change.What, change.Edit});
    blocksWhenTold = document.Blocks();
  });
  document.ChooseFile(file.Path());
  ASSERT_TRUE(document.Read().Ok());
  // Makes the one edit that the Undo, Redo and ConfirmSaved cases take back. It also puts the
  // entry with 7 in group 1, which the RemoveWeapon, SetRacks and AddWeaponThatIsThere cases act
  // on.
  document.ReplaceGroup(1, Block({{0, 7, 2}}));
  heard.clear();

  c.Change(document, other.Path());

  // Compared as a sequence, so a missing, repeated or reordered call fails.
  EXPECT_EQ(heard, c.Told);
  // With nothing heard, blocksWhenTold still holds the setup's value, so the check would prove
  // nothing.
  if (!heard.empty()) {
    EXPECT_EQ(blocksWhenTold, document.Blocks());  // told after the change
  }
}

const std::vector<Heard> Nothing{};

// Each case's Name becomes its test name, so each one must be a valid, unique test identifier.
INSTANTIATE_TEST_SUITE_P(
    EveryChange, Watcher,
    ::testing::Values(
        WatchCase{"ChooseFile", [](Document& d, const std::string& f) { d.ChooseFile(f); },
                  {{Kind::FileChosen, std::nullopt}}},
        WatchCase{"Read", [](Document& d, const std::string&) { ASSERT_TRUE(d.Read().Ok()); },
                  {{Kind::Read, std::nullopt}}},
        WatchCase{"FailedRead",
                  [](Document& d, const std::string& f) {
                    // The failed read after choosing a missing file adds nothing: only the choice
                    // is heard.
                    d.ChooseFile(f + ".missing");
                    ASSERT_FALSE(d.Read().Ok());
                  },
                  {{Kind::FileChosen, std::nullopt}}},
        WatchCase{"Save", [](Document& d, const std::string&) { ASSERT_TRUE(d.Save().Ok()); },
                  {{Kind::Saved, std::nullopt}}},
        WatchCase{"Overwrite",
                  [](Document& d, const std::string&) { ASSERT_TRUE(d.Overwrite().Ok()); },
                  {{Kind::Saved, std::nullopt}}},
        WatchCase{"ConfirmSaved",
                  [](Document& d, const std::string&) {
                    // The undo makes the document differ from the file, so confirming the save has
                    // something to report. Both calls are heard, in this order.
                    d.Undo();
                    EXPECT_TRUE(d.ConfirmSaved().Ok());
                  },
                  {{Kind::Undone, std::nullopt}, {Kind::Saved, std::nullopt}}},
        WatchCase{"AddWeapon", [](Document& d, const std::string&) { d.AddWeapon(1, 9); },
                  {{Kind::Edited, StepKind::AddWeapon}}},
        WatchCase{"AddWeaponThatIsThere",
                  [](Document& d, const std::string&) { d.AddWeapon(1, 7); },
                  {{Kind::Edited, StepKind::AddWeapon}}},
        WatchCase{"RemoveWeapon", [](Document& d, const std::string&) { d.RemoveWeapon(1, 7); },
                  {{Kind::Edited, StepKind::RemoveWeapon}}},
        WatchCase{"SetRacks", [](Document& d, const std::string&) { d.SetRacks(1, 7, 3); },
                  {{Kind::Edited, StepKind::UpdateRacks}}},
        WatchCase{"ReplaceGroup",
                  [](Document& d, const std::string&) { d.ReplaceGroup(3, Block({{2, 8, 1}})); },
                  {{Kind::Edited, StepKind::ReplaceGroup}}},
        WatchCase{"ReplaceAGroupThatIsNone",
                  [](Document& d, const std::string&) { d.ReplaceGroup(5, Block({{2, 8, 1}})); },
                  Nothing},
        WatchCase{"ImportGroups",
                  [](Document& d, const std::string&) {
                    // Two groups are imported, yet the case expects a single notification for the
                    // whole import.
                    d.ImportGroups({{0, Block({{0, 1, 1}}), 1}, {4, Block({{3, 2, 2}}), 2}});
                  },
                  {{Kind::Edited, StepKind::ImportLoadout}}},
        WatchCase{"RestoreOriginal",
                  [](Document& d, const std::string&) {
                    d.RestoreOriginal(testsupport::RandomBlocks(42));
                  },
                  {{Kind::Edited, StepKind::RestoreOriginal}}},
        WatchCase{"Undo", [](Document& d, const std::string&) { ASSERT_TRUE(d.Undo()); },
                  {{Kind::Undone, std::nullopt}}},
        WatchCase{"Redo",
                  [](Document& d, const std::string&) {
                    // Redo needs an undone step to act on. The undo's own notification comes first
                    // in the expected list.
                    ASSERT_TRUE(d.Undo());
                    ASSERT_TRUE(d.Redo());
                  },
                  {{Kind::Undone, std::nullopt}, {Kind::Redone, std::nullopt}}},
        WatchCase{"RedoWithNothingUndone",
                  [](Document& d, const std::string&) { ASSERT_FALSE(d.Redo()); }, Nothing},
        WatchCase{"LookingChangesNothing",
                  [](Document& d, const std::string&) {
                    loadout::BlockSet blocks{};
                    // The results are discarded on purpose. Only the absence of any watcher call
                    // is checked.
                    static_cast<void>(d.ReadFileNow(blocks));
                    static_cast<void>(d.ReadOriginal(blocks));
                    static_cast<void>(d.MaySave());
                  },
                  Nothing}),
    [](const auto& info) { return std::string(info.param.Name); });

// A save refused before it reached the file (nothing read) changes nothing; a document without a
// watcher works as before.
TEST(Watcher, NothingReadNothingSavedNothingTold) {
  Document document;
  int told = 0;
  document.Watch([&told](const DocumentChange&) { ++told; });
  // A document that has read nothing refuses both saves with NotRead. Undo has no edit to take
  // back, so none of these three calls may reach the watcher.
  EXPECT_EQ(document.Save().Status, loadout::FileStatus::NotRead);
  EXPECT_EQ(document.Overwrite().Status, loadout::FileStatus::NotRead);
  EXPECT_FALSE(document.Undo());
  EXPECT_EQ(told, 0);
  // Passing an empty function stops the old watcher from being called, so the following ChooseFile
  // must leave the count at zero.
  document.Watch({});
  document.ChooseFile("none");
  EXPECT_EQ(told, 0);
}

}  // namespace
