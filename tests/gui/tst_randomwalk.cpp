// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random walk of user actions on the real main window and a real file. After each
// action the window, the model and the file are checked against rules that must always hold
// and against a shadow editor that works out on its own what they should hold.
#include <QCheckBox>
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "loadout/Catalogue.h"
#include "tests/gui/ShadowEditor.h"
#include "tests/support/Blocks.h"
#include "tests/support/Editor.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowState.h"
#include "tests/support/WindowTexts.h"
#include "ui/CheckListBox.h"
#include "ui/Label.h"

using testsupport::ModifiedTitle;
using testsupport::PlainTitle;

namespace {

// Fixed, so that a failure can be replayed; printed at the start of the walk.
constexpr std::uint32_t WalkSeed = 0x51A7E4u;
// Together with WalkSeed this fixes the whole sequence of actions, so a failure comes back at the
// same step on every run.
constexpr int WalkSteps = 5000;
// Handed to TempLoadFile for the walk's file; the other file gets FileSeed + 1, so the two seeds
// differ.
constexpr std::uint32_t FileSeed = 4;

using testsupport::Block;
using testsupport::Put;
using testsupport::ShadowEditor;

// A plausible load-out with the oddities real files hold: an id twice in one group, a negative
// id and one beyond the catalogue, and a group whose slots are all taken by 31 distinct marks.
loadout::BlockSet StartingLoadout() {
  // Value-initialised, so any group or slot not set below stays all zero.
  loadout::BlockSet blocks{};
  blocks[0] = Block({{0, 1, 1}, {1, 42, 1}, {2, 5, 1}});
  // Id 9 stands in slots 0 and 5 of group 1, the kind of duplicate that CheckNoNewDuplicates lets
  // stand because the file already had it.
  blocks[1] = Block({{0, 9, 3}, {1, 5, 2}, {2, 1, 3}, {3, 88, 2}, {5, 9, 3}});
  // Slots 0 to 29 get ids 2 to 31 with racks cycling 1, 2, 3; for example, slot 4 holds id 6 with
  // 4 % 3 + 1 = 2 racks.
  for (int slot = 0; slot < 30; ++slot) Put(blocks[2], {slot, slot + 2, slot % 3 + 1});
  Put(blocks[2], {30, -7, 3});
  // Slot 31 repeats id 4 from slot 2, so slots 0 to 31 are all taken while the group holds 31
  // distinct ids.
  Put(blocks[2], {31, 4, 2});
  blocks[3] = Block({{0, 1, 3}, {1, 5, 3}, {2, 88, 2}, {4, 250, 1}});
  blocks[4] = Block({{0, 5, 1}, {1, 100, 1}});
  return blocks;
}

// The other file the dialog can choose: the same oddities, another load-out on pylons 1 and 9.
loadout::BlockSet OtherLoadout() {
  // Only group 0 differs from the starting load-out, so reading or saving the wrong file shows up
  // first as a group 0 difference.
  loadout::BlockSet blocks = StartingLoadout();
  blocks[0] = Block({{0, 7, 2}, {2, 42, 3}});
  return blocks;
}

// The answers to the question before a Read that would lose changes.
const std::array<QString, 3> ReadAnswers{"&Save", "&Discard", "Cancel"};

// One user step, made by Walk::Next and replayed by Walk::Do; what First and Second mean depends
// on What.
struct Action {
  enum Kind { Label, Mark, Text, Space, Box, Update, Save, Read, Undo, Redo, Open } What;
  // pylon, entry index, the answer to Read's question, which redo key, or the file the dialog
  // chooses (0: Cancel, else the walk's file number plus one)
  int First = 0;
  int Second = 0;  // rack position

  // Used for the trail of recent actions printed when a step fails, so the text must be enough to
  // replay the step by hand.
  QString Describe() const {
    switch (What) {
      case Label: return QString("click label %1").arg(First);
      case Mark: return QString("click mark of entry %1").arg(First);
      case Text: return QString("click text of entry %1").arg(First);
      case Space: return "press Space";
      case Box: return QString("click Pylon%1%2").arg(First).arg(Second);
      case Update: return "click Update";
      case Save: return "click Save";
      // First indexes ReadAnswers, so it must be 0, 1 or 2.
      case Read: return QString("click Read (if asked: %1)").arg(ReadAnswers[First]);
      case Undo: return "press Ctrl+Z";
      case Redo: return First == 0 ? "press Ctrl+Shift+Z" : "press Ctrl+Y";
      case Open:
        return First == 0 ? QString("press Ctrl+O, Cancel")
                          : QString("press Ctrl+O, choose file %1").arg(First - 1);
    }
    return {};
  }
};

// Formats one slot, for example "id 5 racks 3".
QString SlotText(const loadout::TPylonBlock& block, int slot) {
  return QString("id %1 racks %2").arg(block.WeaponId[slot]).arg(block.Racks[slot]);
}

/** empty when the block sets agree, else where they first differ */
QString BlocksDifference(const loadout::BlockSet& actual, const loadout::BlockSet& expected) {
  // Scans groups in order and slots within each group, returning at the first mismatch, so the
  // message names the lowest differing group and slot.
  for (int g = 0; g < loadout::GroupCount; ++g)
    for (int slot = 0; slot < loadout::SlotCount; ++slot)
      if (actual[g].WeaponId[slot] != expected[g].WeaponId[slot] ||
          actual[g].Racks[slot] != expected[g].Racks[slot])
        return QString("group %1 slot %2 holds %3, expected %4")
            .arg(g)
            .arg(slot)
            .arg(SlotText(actual[g], slot), SlotText(expected[g], slot));
  // An empty string means the sets agree; callers test it with isEmpty or size.
  return {};
}

// Drives one walk: Next draws an action, and Do performs it on the real window and on the shadow,
// then checks them against each other.
class Walk {
 public:
  // The shadow numbers StartingLoadout as file 0 and OtherLoadout as file 1, so files must be
  // passed in that same order.
  Walk(testsupport::Editor& editor, std::vector<testsupport::TempLoadFile*> files)
      : editor_(editor),
        files_(std::move(files)),
        shadow_({StartingLoadout(), OtherLoadout()}),
        rng_(WalkSeed) {}

  Action Next();
  /** performs the action on the window and the shadow; empty when every check holds */
  QString Do(const Action& action);
  /** the checks that hold after any action */
  QString CheckAlways() const;

  // Do takes this count before and after an action to tell whether the action raised a message
  // box.
  int BoxesSeen() const { return int(editor_.Answers().Boxes().size()); }

  /** how often each case came up, so a walk that stopped reaching one shows */
  struct Tally {
    std::array<int, 5> ListClicks{};  // by ShadowEditor::ListClick
    int BoxChanges = 0;
    int RackUpdates = 0;
    int Saves = 0;
    int Reads = 0;
    // Indexed like ReadAnswers: save, discard, cancel.
    std::array<int, 3> ReadQuestions{};  // by answer
    int Undos = 0;
    int Redos = 0;
    // Index 0 counts Cancel; 1 and 2 count choosing file 0 and file 1.
    std::array<int, 3> Opens{};  // by Action::First
    int SavesRefused = 0;
  };
  const Tally& Counts() const { return tally_; }

 private:
  // Returns a value in 0..n-1 from the next draw; n must be above 0.
  int Pick(int n) { return int(rng_() % std::uint32_t(n)); }
  int PickEntry();
  // Reports whether Update would alter any rack, by trying it on a copy of the shadow.
  bool UpdateChangesRacks() const;

  QString CheckBoxes() const;
  QString CheckList() const;
  QString CheckModel() const;
  QString CheckNoNewDuplicates() const;
  QString CheckFile() const;
  QString CheckListClick(int index, ShadowEditor::ListClick outcome, int boxesBefore) const;
  QString CheckMarksAreGroupMarks() const;
  QString CheckTitle() const;
  QString DoRead(int answer, int boxesBefore);
  QString DoSave(int boxesBefore);
  QString DoOpen(int choice);

  // Held by reference, so the Walk must not outlive the editor.
  testsupport::Editor& editor_;
  std::vector<testsupport::TempLoadFile*> files_;  // as the shadow numbers them
  ShadowEditor shadow_;
  // Seeded with WalkSeed, so every Pick, and thus every action, repeats from run to run.
  std::mt19937 rng_;
  Tally tally_;
};

// Half the list clicks go to random entries, the rest mostly to checked ones, so that the
// groups both fill to the limit and empty again.
int Walk::PickEntry() {
  // Values 0 to 9 pick any entry; 10 to 16 pick a checked entry when there is one; the rest, and
  // the case with no marks, fall through to a loaded id.
  const int way = Pick(20);
  if (way < 10) return Pick(ShadowEditor::Entries);
  const std::bitset<ShadowEditor::Entries>& marks = shadow_.Marks();
  if (way < 17 && marks.any()) {
    // Walks the set bits and returns the nth one; for example, with marks at 3, 8 and 12 and nth
    // 1, index 3 lowers nth to 0 and index 8 is returned.
    int nth = Pick(int(marks.count()));
    for (int index = 0; index < ShadowEditor::Entries; ++index)
      if (marks[index] && nth-- == 0) return index;
  }
  // an id that is loaded somewhere, so the boxes show it across groups
  const loadout::TPylonBlock& block = shadow_.Memory()[Pick(loadout::GroupCount)];
  const int id = block.WeaponId[Pick(loadout::SlotCount)];
  // Entry index is id minus one, so id 5 gives entry 4; an id that IsCatalogueId rejects falls
  // back to a random entry.
  return loadout::IsCatalogueId(id) ? id - 1 : Pick(ShadowEditor::Entries);
}

bool Walk::UpdateChangesRacks() const {
  // Works on a copy so that the real shadow is untouched; it must run before shadow_.ClickUpdate,
  // as in Do.
  ShadowEditor after = shadow_;
  after.ClickUpdate();
  return BlocksDifference(after.Memory(), shadow_.Memory()).size() > 0;
}

Action Walk::Next() {
  // The bands give Label 10 %, Mark 28 %, Text 14 %, Space 7 %, Box 20 %, Update 7 %, Undo 6 %,
  // Redo 3 % and Save 3 %; Read and Open share the last 2 %.
  const int roll = Pick(100);
  if (roll < 10) return {Action::Label, 1 + Pick(9)};
  if (roll < 38) return {Action::Mark, PickEntry()};
  if (roll < 52) return {Action::Text, PickEntry()};
  // With nothing selected, rolls 52 to 58 fall through to the Box band instead.
  if (roll < 59 && shadow_.Selected() >= 0) return {Action::Space};
  if (roll < 79) {
    const int pylon = 1 + Pick(9);
    // Position runs from 1 to the number of boxes the shadow gives that pylon.
    return {Action::Box, pylon, 1 + Pick(ShadowEditor::Positions(pylon))};
  }
  if (roll < 86) return {Action::Update};
  if (roll < 92) return {Action::Undo};
  if (roll < 95) return {Action::Redo, Pick(2)};
  if (roll < 98) return {Action::Save};
  if (Pick(2) == 0) return {Action::Read, Pick(3)};
  return {Action::Open, Pick(3)};
}

QString Walk::Do(const Action& action) {
  // Taken before the window is touched, since the list-click, Read and Save checks all measure
  // boxes raised by this one action.
  const int boxesBefore = BoxesSeen();
  QString error;
  switch (action.What) {
    case Action::Label:
      editor_.ClickPylonLabel(action.First);
      shadow_.ClickPylonLabel(action.First);
      // After a label click the list must show exactly the marks of the group just chosen.
      error = CheckMarksAreGroupMarks();
      break;
    case Action::Mark:
    case Action::Text: {
      const bool onMark = action.What == Action::Mark;
      if (onMark)
        editor_.ClickMark(action.First);
      else
        editor_.ClickText(action.First);
      // The window is clicked first, then the shadow; the shadow's outcome drives both the tally
      // and the expected message boxes.
      const ShadowEditor::ListClick outcome = shadow_.ClickEntry(action.First, onMark);
      ++tally_.ListClicks[std::size_t(outcome)];
      error = CheckListClick(action.First, outcome, boxesBefore);
      break;
    }
    case Action::Space: {
      // Read before pressing, so the check refers to the entry that Space acted on.
      const int index = shadow_.Selected();
      editor_.PressSpace();
      const ShadowEditor::ListClick outcome = shadow_.PressSpace();
      ++tally_.ListClicks[std::size_t(outcome)];
      error = CheckListClick(index, outcome, boxesBefore);
      break;
    }
    case Action::Box:
      editor_.ClickBox(action.First, action.Second);
      // Counts only clicks on boxes the shadow calls enabled, read before the shadow's own click,
      // since a disabled box changes nothing.
      tally_.BoxChanges += shadow_.BoxEnabled(action.First, action.Second) ? 1 : 0;
      shadow_.ClickBox(action.First, action.Second);
      break;
    case Action::Update:
      editor_.ClickUpdate();
      // Must come before shadow_.ClickUpdate, because UpdateChangesRacks compares an updated copy
      // with the shadow as it was.
      tally_.RackUpdates += UpdateChangesRacks() ? 1 : 0;
      shadow_.ClickUpdate();
      break;
    case Action::Save: error = DoSave(boxesBefore); break;
    case Action::Open: error = DoOpen(action.First); break;
    case Action::Read: error = DoRead(action.First, boxesBefore); break;
    case Action::Undo:
      editor_.PressKey(Qt::Key_Z, Qt::ControlModifier);
      tally_.Undos += shadow_.Undo() ? 1 : 0;
      break;
    case Action::Redo:
      if (action.First == 0)
        editor_.PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
      else
        editor_.PressKey(Qt::Key_Y, Qt::ControlModifier);
      tally_.Redos += shadow_.Redo() ? 1 : 0;
      break;
  }
  // Lets queued events in the window run before the checks read it.
  QCoreApplication::processEvents();
  // List clicks, Read and Save check their own message boxes; any other action that raises one
  // fails with that box's text.
  if (error.isEmpty() && action.What != Action::Mark && action.What != Action::Text &&
      action.What != Action::Space && action.What != Action::Read && action.What != Action::Save &&
      BoxesSeen() != boxesBefore)
    error = "a message box came up: " + editor_.Answers().Boxes().back().Text;
  // The general checks run only once the action's own check has passed.
  return error.isEmpty() ? CheckAlways() : error;
}

// With unsaved changes Read asks first; the answer decides whether it saves, reads or neither.
QString Walk::DoRead(int answer, int boxesBefore) {
  const bool asks = shadow_.Unsaved();
  // The answer is set up before the click, because the question comes up during ClickRead.
  if (asks) editor_.Answers().PressButton(ReadAnswers[answer]);
  editor_.ClickRead();
  ++tally_.Reads;
  if (asks) {
    ++tally_.ReadQuestions[std::size_t(answer)];
    // Save first writes the shadow into the file it read from; Save and Discard then read, while
    // Cancel leaves everything as it was.
    if (answer == 0) shadow_.SaveToReadFile();
    if (answer != 2) shadow_.ClickRead();
  } else {
    shadow_.ClickRead();
  }
  // Exactly one box is expected when asked (the question), and none otherwise.
  if (BoxesSeen() != boxesBefore + (asks ? 1 : 0))
    return QString("%1 boxes came up, expected %2").arg(BoxesSeen() - boxesBefore).arg(asks);
  if (asks && !editor_.Answers().Boxes().back().Text.startsWith(
                  "The load-out has changes that are not saved.\nChanges in "))
    return "Read asked \"" + editor_.Answers().Boxes().back().Text + "\"";
  return CheckFile();
}

// Save writes only into the file the blocks came from; with another one chosen it refuses.
QString Walk::DoSave(int boxesBefore) {
  editor_.ClickSave();
  const bool saved = shadow_.ClickSave();
  // The ternary picks which counter gets incremented: Saves or SavesRefused.
  ++(saved ? tally_.Saves : tally_.SavesRefused);
  // A refused save must raise exactly one box, and an accepted one none.
  if (BoxesSeen() != boxesBefore + (saved ? 0 : 1))
    return QString("%1 boxes came up, expected %2").arg(BoxesSeen() - boxesBefore).arg(!saved);
  // Built from the chosen path and the path read from, which differ whenever the shadow refuses;
  // the shown text must match it exactly.
  const QString refusal =
      "Nothing has been read from " +
      QString::fromStdString(files_[std::size_t(shadow_.Chosen())]->Path()) +
      "\nThe load-out shown was read from " +
      QString::fromStdString(files_[std::size_t(shadow_.ReadFrom())]->Path()) +
      ": to save it there, choose that file again with Open… (Ctrl+O), then click Save";
  if (!saved && editor_.Answers().Boxes().back().Text != refusal)
    return "Save refused with \"" + editor_.Answers().Boxes().back().Text + "\"";
  return CheckFile();
}

// The dialog only names the file; Cancel leaves the one named before.
QString Walk::DoOpen(int choice) {
  const int dialogsBefore = editor_.Answers().DialogsSeen();
  // On Cancel the shadow is left alone, so Chosen still names the file chosen before.
  if (choice == 0) {
    editor_.Answers().CancelDialog();
  } else {
    // The answer is set up before Ctrl+O, and the shadow records the choice as file choice - 1.
    editor_.Answers().ChooseFile(QString::fromStdString(files_[std::size_t(choice - 1)]->Path()));
    shadow_.ChooseFile(choice - 1);
  }
  editor_.PressKey(Qt::Key_O, Qt::ControlModifier);
  ++tally_.Opens[std::size_t(choice)];
  // Every Ctrl+O, cancelled or not, must show exactly one dialog; the test's final dialog count
  // relies on this.
  if (editor_.Answers().DialogsSeen() != dialogsBefore + 1) return "Ctrl+O opened no dialog";
  const std::string& chosen = files_[std::size_t(shadow_.Chosen())]->Path();
  // The document must name the shadow's chosen file, which after a Cancel is the earlier one.
  if (editor_.Document().FileName() != chosen)
    return "the chosen file is " + QString::fromStdString(editor_.Document().FileName());
  return {};
}

// Runs the checks in a fixed order and returns only the first failure.
QString Walk::CheckAlways() const {
  for (const QString& error :
       {CheckBoxes(), CheckList(), CheckModel(), CheckNoNewDuplicates(), CheckTitle()})
    if (!error.isEmpty()) return error;
  return {};
}

QString Walk::CheckBoxes() const {
  const TForm1& form = editor_.Form1();
  for (int pylon = 1; pylon <= 9; ++pylon) {
    for (int position = 1; position <= ShadowEditor::Positions(pylon); ++position) {
      const QCheckBox* box = editor_.Box(pylon, position);
      const QString name = QString("Pylon%1%2").arg(pylon).arg(position);
      // Pylon p pairs with pylon 10 - p, so pylons 1 to 4 cover the pairs 1-9 to 4-6, and pylon 5
      // has no partner to check.
      if (pylon <= 4 && box->isChecked() != editor_.Box(10 - pylon, position)->isChecked())
        return name + " and its partner disagree";
      if (box->isChecked() != shadow_.BoxChecked(pylon, position))
        return name + (box->isChecked() ? " is checked" : " is unchecked") + ", expected otherwise";
      if (box->isEnabled() != shadow_.BoxEnabled(pylon, position))
        return name + (box->isEnabled() ? " is enabled" : " is disabled") + ", expected otherwise";
    }
  }
  // Group g counts only the boxes of left pylon g + 1; for example, RackCount[2] must equal the
  // checked boxes of Pylon3.
  for (int g = 0; g < loadout::GroupCount; ++g) {
    int checkedLeft = 0;
    for (int position = 1; position <= ShadowEditor::Positions(g + 1); ++position)
      checkedLeft += editor_.Box(g + 1, position)->isChecked() ? 1 : 0;
    if (form.View().RackCount[std::size_t(g)] != checkedLeft)
      return QString("RackCount[%1] is %2 with %3 left boxes checked")
          .arg(g)
          .arg(form.View().RackCount[std::size_t(g)])
          .arg(checkedLeft);
  }
  return {};
}

QString Walk::CheckList() const {
  const ui::CheckListBox* list = editor_.List();
  // Every entry's check mark and the selected index must both match the shadow.
  for (int index = 0; index < ShadowEditor::Entries; ++index)
    if (list->Checked(index) != shadow_.Marks()[index])
      return QString("entry %1 is %2, expected otherwise")
          .arg(index)
          .arg(list->Checked(index) ? "checked" : "unchecked");
  if (list->ItemIndex() != shadow_.Selected())
    return QString("entry %1 is selected, expected %2")
        .arg(list->ItemIndex())
        .arg(shadow_.Selected());
  return {};
}

QString Walk::CheckModel() const {
  if (const QString difference = BlocksDifference(editor_.Document().Blocks(), shadow_.Memory());
      !difference.isEmpty())
    return "in memory, " + difference;
  if (editor_.Form1().View().CurrentGroup != shadow_.CurrentGroup())
    return QString("CurrentGroup is %1, expected %2")
        .arg(editor_.Form1().View().CurrentGroup)
        .arg(shadow_.CurrentGroup());
  return {};
}

// An id may stand twice in a group only where the file had it twice: the editor never adds
// one that is there.
QString Walk::CheckNoNewDuplicates() const {
  // Static, so the starting load-out is built only once across all steps.
  static const loadout::BlockSet Start = StartingLoadout();
  const auto count = [](const loadout::TPylonBlock& block, int id) {
    int n = 0;
    for (const std::int16_t held : block.WeaponId) n += held == id ? 1 : 0;
    return n;
  };
  const loadout::BlockSet& blocks = editor_.Document().Blocks();
  for (int g = 0; g < loadout::GroupCount; ++g)
    for (const std::int16_t id : blocks[g].WeaponId)
      if (id != 0 && count(blocks[g], id) > std::max(1, count(Start[g], id)))
        return QString("group %1 holds id %2 %3 times").arg(g).arg(id).arg(count(blocks[g], id));
  return {};
}

QString Walk::CheckFile() const {
  // Checks both files on every call, not only the chosen one, since Save must never write into the
  // other file.
  for (std::size_t which = 0; which < files_.size(); ++which) {
    const testsupport::TempLoadFile& file = *files_[which];
    const QString name = QString("file %1").arg(which);
    // Bytes outside the blocks must never change in either file.
    if (const std::string changes = file.OutsideBlocksChanges(); !changes.empty())
      return name + " outside the blocks: " + QString::fromStdString(changes);
    loadout::BlockSet inFile;
    for (int g = 0; g < loadout::GroupCount; ++g) inFile[g] = file.BlockAt(g);
    const QString difference = BlocksDifference(inFile, shadow_.File(int(which)));
    if (!difference.isEmpty()) return "in " + name + ", " + difference;
  }
  return {};
}

QString Walk::CheckListClick(int index, ShadowEditor::ListClick outcome, int boxesBefore) const {
  // Label10 must show the text of the clicked entry, even when the click is refused.
  const QString expectedText = QString::fromStdString(loadout::WeaponText(index));
  if (editor_.Label10()->text() != expectedText)
    return "Label10 shows \"" + editor_.Label10()->text() + "\", expected \"" + expectedText + "\"";
  if (editor_.Form1().View().CheckedCount != shadow_.CheckedCount())
    return QString("CheckedCount is %1, expected %2")
        .arg(editor_.Form1().View().CheckedCount)
        .arg(shadow_.CheckedCount());
  // Only these two outcomes raise a box; the other three must raise none.
  const bool refused = outcome == ShadowEditor::ListClick::RefusedAtLimit ||
                       outcome == ShadowEditor::ListClick::RefusedFull;
  if (BoxesSeen() != boxesBefore + (refused ? 1 : 0))
    return QString("%1 message boxes came up, expected %2")
        .arg(BoxesSeen() - boxesBefore)
        .arg(refused ? 1 : 0);
  if (refused) {
    const testsupport::SeenBox& box = editor_.Answers().Boxes().back();
    // Both caption and text must match exactly.
    if (box.Caption != "Error" || box.Text != "You canot assign moer than 32 weapons pre pylon !")
      return "the refusal box said \"" + box.Caption + "\": \"" + box.Text + "\"";
  }
  return {};
}

QString Walk::CheckTitle() const {
  // Follows the shadow's unsaved flag: the modified title while there are unsaved changes, the
  // plain one otherwise.
  const QString expected = shadow_.Unsaved() ? ModifiedTitle : PlainTitle;
  const QString shown = testsupport::ShownTitle(editor_.Form1());
  return shown == expected ? QString() : "the title is \"" + shown + "\"";
}

QString Walk::CheckMarksAreGroupMarks() const {
  const std::bitset<loadout::WeaponCount> marks =
      editor_.Document().Loadout().GroupMarks(editor_.Form1().View().CurrentGroup);
  for (int index = 0; index < loadout::WeaponCount; ++index)
    if (editor_.List()->Checked(index) != marks[index])
      return QString("after the label click entry %1 differs from GroupMarks").arg(index);
  return {};
}

}  // namespace

class RandomWalkTest : public QObject {
  Q_OBJECT

 private slots:
  void walkKeepsWindowModelAndFileInStep();
};

void RandomWalkTest::walkKeepsWindowModelAndFileInStep() {
  // Printed first, so the seed of a failed run is in the log.
  qInfo("random walk: seed 0x%X, %d steps", WalkSeed, WalkSteps);
  testsupport::TempLoadFile file(1024, StartingLoadout(), FileSeed);
  testsupport::TempLoadFile other(1100, OtherLoadout(), FileSeed + 1);
  QVERIFY(file.Made() && other.Made());
  testsupport::Editor editor;
  // Reading the file goes through one dialog, which is why the dialog count starts at 1.
  editor.StartAndRead(QString::fromStdString(file.Path()));
  QCOMPARE(editor.Answers().DialogsSeen(), 1);
  QVERIFY2(editor.Answers().Boxes().empty(), "Read of the walk's file failed");

  // The order here must match the shadow's numbering of the two load-outs.
  Walk walk(editor, {&file, &other});
  // Checks the state just after Read, before any step is taken.
  QString error = walk.CheckAlways();
  QVERIFY2(error.isEmpty(), qPrintable("after Read: " + error));
  // Keeps only the last 12 actions, for the trail printed on failure.
  std::deque<QString> recent;
  for (int step = 1; step <= WalkSteps; ++step) {
    const Action action = walk.Next();
    recent.push_back(QString("%1: %2").arg(step).arg(action.Describe()));
    if (recent.size() > 12) recent.pop_front();
    error = walk.Do(action);
    if (!error.isEmpty()) {
      QStringList trail(recent.begin(), recent.end());
      QFAIL(qPrintable(QString("step %1 (%2): %3\nlast actions:\n  %4")
                           .arg(step)
                           .arg(action.Describe(), error, trail.join("\n  "))));
    }
  }
  const Walk::Tally& counts = walk.Counts();
  // One dialog from the start, plus one for each Ctrl+O, whatever its answer.
  QCOMPARE(editor.Answers().DialogsSeen(), 1 + counts.Opens[0] + counts.Opens[1] + counts.Opens[2]);

  using Click = ShadowEditor::ListClick;
  const auto clicks = [&counts](Click outcome) { return counts.ListClicks[std::size_t(outcome)]; };
  qInfo(
      "random walk: list clicks %d added, %d removed, %d unchanged, %d refused at 32 marks, "
      "%d refused by a full group; %d box changes, %d rack updates, %d saves, %d reads "
      "(asked first: %d saved, %d discarded, %d cancelled), %d undos, %d redos; Ctrl+O %d "
      "cancelled, %d and %d choosing each file, %d saves refused",
      clicks(Click::Added), clicks(Click::Removed), clicks(Click::NoChange),
      clicks(Click::RefusedAtLimit), clicks(Click::RefusedFull), counts.BoxChanges,
      counts.RackUpdates, counts.Saves, counts.Reads, counts.ReadQuestions[0],
      counts.ReadQuestions[1], counts.ReadQuestions[2], counts.Undos, counts.Redos, counts.Opens[0],
      counts.Opens[1], counts.Opens[2], counts.SavesRefused);
  // Guards the walk itself: if changed weights or seeds stop reaching any case, the test fails
  // instead of passing with less coverage.
  for (const Click outcome :
       {Click::Added, Click::Removed, Click::NoChange, Click::RefusedAtLimit, Click::RefusedFull})
    QVERIFY2(clicks(outcome) > 0, "the walk no longer reaches every outcome of a list click");
  QVERIFY(counts.BoxChanges > 0 && counts.RackUpdates > 0 && counts.Saves > 0 && counts.Reads > 0);
  QVERIFY(counts.Undos > 0 && counts.Redos > 0);
  for (const int opened : counts.Opens)
    QVERIFY2(opened > 0, "the walk no longer answers the file dialog in every way");
  QVERIFY(counts.SavesRefused > 0);
  for (const int answered : counts.ReadQuestions)
    QVERIFY2(answered > 0, "the walk no longer answers Read's question in every way");
}

QWL_TEST_MAIN(RandomWalkTest)
#include "tst_randomwalk.moc"
