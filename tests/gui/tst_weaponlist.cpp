// SPDX-License-Identifier: GPL-3.0-or-later
// Pylon selection and the weapon list: which marks and boxes a label shows, how list clicks
// add and remove weapons, the 32-weapon limit, text clicks, and Space, Return and Enter as a
// click on the selected entry's mark.
#include <QApplication>
#include <QTest>
#include <functional>

#include "loadout/Catalogue.h"
#include "tests/support/BlockText.h"
#include "tests/support/Editor.h"
#include "tests/support/Session.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowState.h"
#include "tests/support/WindowTexts.h"
#include "ui/CheckListBox.h"
#include "ui/Label.h"

using testsupport::Block;
using testsupport::Describe;

// Registers the block type with Qt's meta-type system, which QTest::addColumn and QFETCH require
// for the block columns of the data-driven cases.
Q_DECLARE_METATYPE(loadout::TPylonBlock)

namespace {

// The box's text is compared character for character with this string, so it must stay exactly as
// the program shows it.
const QString LimitText = "You canot assign moer than 32 weapons pre pylon !";

// Gives the list's text for entry index; the cases use it wherever the expected text is not
// spelled out.
QString Text(int index) { return QString::fromStdString(loadout::WeaponText(index)); }

// `count` slots from slot 0 holding first, first + step, ...
loadout::TPylonBlock Sequence(int first, int count, int step = 1, int racks = 3) {
  loadout::TPylonBlock block;
  for (int k = 0; k < count; ++k) {
    // Slot k gets first + k*step: Sequence(-1, 32, -1) fills slots 0..31 with -1..-32. The .at()
    // calls throw if count exceeds the block's slots, and slots from count on are left as the
    // default block holds them.
    block.WeaponId.at(static_cast<std::size_t>(k)) = static_cast<std::int16_t>(first + k * step);
    block.Racks.at(static_cast<std::size_t>(k)) = static_cast<std::uint8_t>(racks);
  }
  return block;
}

// Turns "11 91" into {"Pylon11", "Pylon91"}; an empty string gives an empty list, which is how the
// cases expect no box at all.
QStringList Names(const QString& boxes) {
  QStringList names;
  for (const QString& box : boxes.split(' ', Qt::SkipEmptyParts)) names << "Pylon" + box;
  return names;
}

// Checks that the one box seen is the limit message, shown the way the program shows it.
void VerifyLimitBox(testsupport::Editor& editor) {
  // Used after each refused weapon; it checks that exactly one box was seen, besides its caption
  // and text.
  testsupport::VerifyOnlyBox(editor.Answers(), "Error", LimitText);
}

// Each case's file: 1100 bytes, the rest of it random from one seed.
testsupport::Session SessionOn(const loadout::BlockSet& blocks) { return {1100, blocks, 23}; }

}  // namespace

// Each slot starts its own editor on a fresh file built by SessionOn, so no case depends on
// another's state.
class WeaponList : public QObject {
  Q_OBJECT

 private slots:
  void labelShowsItsGroup_data();
  void labelShowsItsGroup();
  void checkingStoresInLowestFreeSlotWithThreeRacks();
  void uncheckingClearsEverySlotHoldingTheWeapon_data();
  void uncheckingClearsEverySlotHoldingTheWeapon();
  void thirtyThirdMarkIsRefused();
  void fullGroupRefusesAnyWeapon_data();
  void fullGroupRefusesAnyWeapon();
  void textClickLeavesMarkAndBlock_data();
  void textClickLeavesMarkAndBlock();
  void markKeysAreAClickOnTheMark_data();
  void markKeysAreAClickOnTheMark();
  void spaceOnA33rdWeaponIsRefused();
  void windowTakesNothingWhileLimitBoxIsUp_data();
  void windowTakesNothingWhileLimitBoxIsUp();
};

// ---------------------------------------------------------------- pylon-number labels

namespace {

// Duplicates, ids of 0 and below and ids above 203 in every group but 3.
loadout::BlockSet LabelBlocks() {
  // Group 0 holds id 10 twice beside -3 and 204, so it shows one mark; group 4 holds only ids
  // outside the list and shows none.
  loadout::BlockSet blocks{};
  blocks[0] = Block({{0, 10, 3}, {1, 10, 3}, {2, -3, 3}, {4, 204, 3}});
  blocks[1] = Block({{0, 9, 1}, {5, 9, 3}, {7, 203, 2}});
  blocks[2] = Block({{0, 2, 3}, {1, 32767, 3}, {3, 42, 2}});
  blocks[3] = Block({{0, 1, 3}, {1, 5, 3}, {2, 88, 3}});
  blocks[4] = Block({{0, -1, 3}, {1, -32768, 1}, {2, 204, 3}});
  return blocks;
}

}  // namespace

// Label n and label 10-n share a group (1 and 9 give group 0, 5 gives group 4); marks are the
// checked entries' texts and enabled the rack boxes that group's pylons offer.
void WeaponList::labelShowsItsGroup_data() {
  QTest::addColumn<int>("pylon");
  QTest::addColumn<int>("group");
  QTest::addColumn<QStringList>("marks");
  QTest::addColumn<QString>("enabled");

  const QStringList group0{"0A     AA-11"};
  // Group 1 holds id 203, which shows as entry 202: entry k carries id k+1.
  const QStringList group1{"09     AIM-54", Text(202)};
  const QStringList group2{"02     AIM-9P", "2A     stinger"};
  const QStringList group3{"01     AIM-7", "05     MK-82", "58     BOFORS 40mm"};
  QTest::newRow("Label1") << 1 << 0 << group0 << "11 91";
  QTest::newRow("Label2") << 2 << 1 << group1 << "21 22 23 81 82 83";
  QTest::newRow("Label3") << 3 << 2 << group2 << "31 32 33 71 72 73";
  QTest::newRow("Label4") << 4 << 3 << group3 << "41 42 43 61 62 63";
  QTest::newRow("Label5") << 5 << 4 << QStringList() << "51";
  QTest::newRow("Label6") << 6 << 3 << group3 << "41 42 43 61 62 63";
  QTest::newRow("Label7") << 7 << 2 << group2 << "31 32 33 71 72 73";
  QTest::newRow("Label8") << 8 << 1 << group1 << "21 22 23 81 82 83";
  QTest::newRow("Label9") << 9 << 0 << group0 << "11 91";
}

// After a label click, the marks and enabled boxes follow the group, while the checked boxes,
// Label10 and the selected entry stay as they were, and the document stays unchanged.
void WeaponList::labelShowsItsGroup() {
  QFETCH(int, pylon);
  QFETCH(int, group);
  QFETCH(QStringList, marks);
  QFETCH(QString, enabled);
  testsupport::Session s = SessionOn(LabelBlocks());
  testsupport::Editor& editor = s.Windows;
  // First select an entry (group 0 does not carry it), so boxes and Label10 show something.
  editor.ClickText(41);
  const QStringList boxesBefore = testsupport::CheckedBoxes(editor);
  // Entry 41 is id 42, held by group 2 with 2 racks, so boxes 1 and 2 of pylons 3 and 7 are
  // checked.
  QCOMPARE(boxesBefore, Names("31 32 71 72"));

  editor.ClickPylonLabel(pylon);

  QCOMPARE(testsupport::MarkedTexts(editor), marks);
  QCOMPARE(testsupport::EnabledBoxes(editor), Names(enabled));
  QCOMPARE(editor.Form1().View().CurrentGroup, group);
  QCOMPARE(testsupport::CheckedBoxes(editor), boxesBefore);
  QCOMPARE(editor.Label10()->text(), QString("2A     stinger"));
  QCOMPARE(editor.List()->ItemIndex(), 41);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(LabelBlocks()));
  QVERIFY2(s.File.OutsideBlocksUnchanged(), s.File.OutsideBlocksChanges().c_str());
}

// ---------------------------------------------------------------- adding and removing

void WeaponList::checkingStoresInLowestFreeSlotWithThreeRacks() {
  loadout::BlockSet blocks{};
  // Slot 2 is the first free one, with a rack byte left over from an earlier weapon.
  blocks[1] = Block({{0, 9, 3}, {1, 30, 1}, {2, 0, 9}, {3, 7, 2}});
  blocks[4] = Block({{0, 5, 0}});
  testsupport::Session s = SessionOn(blocks);
  testsupport::Editor& editor = s.Windows;

  editor.ClickPylonLabel(2);
  editor.ClickMark(4);

  QVERIFY(editor.Checked(4));
  // Slot 2's old rack byte 9 is replaced by 3, and slots 0, 1 and 3 are left untouched.
  QCOMPARE(Describe(editor.Document().Blocks()[1]), QString("0:9/3 1:30/1 2:5/3 3:7/2"));
  QCOMPARE(testsupport::CheckedBoxes(editor), Names("21 22 23 51 81 82 83"));
  // The rack count shown for group 1 takes the 3 racks that the new weapon was stored with.
  QCOMPARE(editor.Form1().View().RackCount[std::size_t(1)], 3);
  editor.ClickSave();
  QVERIFY(editor.Answers().Boxes().empty());
  // The file is checked group by group after Save: group 1 as edited, group 4 still as it was.
  QCOMPARE(Describe(s.File.BlockAt(1)), QString("0:9/3 1:30/1 2:5/3 3:7/2"));
  QCOMPARE(Describe(s.File.BlockAt(4)), Describe(blocks[4]));
  QVERIFY2(s.File.OutsideBlocksUnchanged(), s.File.OutsideBlocksChanges().c_str());
}

// A checked mark means the group holds the weapon, however many of its slots do; unchecking it
// empties them all as one undo step.
void WeaponList::uncheckingClearsEverySlotHoldingTheWeapon_data() {
  QTest::addColumn<loadout::TPylonBlock>("held");
  QTest::addColumn<QString>("left");  // group 1 after the uncheck
  // Mark 8 is id 9; the last column is what group 1 keeps in Describe's slot:id/racks form, and
  // "twice" leaves it empty.
  QTest::newRow("once") << Block({{0, 9, 1}, {2, 4, 2}}) << "2:4/2";
  QTest::newRow("twice") << Block({{0, 9, 1}, {5, 9, 3}}) << "";
  QTest::newRow("three times, the last slot too")
      << Block({{0, 9, 1}, {3, 6, 2}, {5, 9, 3}, {31, 9, 2}}) << "3:6/2";
}

void WeaponList::uncheckingClearsEverySlotHoldingTheWeapon() {
  QFETCH(loadout::TPylonBlock, held);
  QFETCH(QString, left);
  loadout::BlockSet blocks{};
  blocks[1] = held;
  // Group 3 also holds id 9 with 2 racks, so after the uncheck its pylons 4 and 6 keep boxes 1 and
  // 2 checked.
  blocks[3] = Block({{0, 9, 2}});
  testsupport::Session s = SessionOn(blocks);
  testsupport::Editor& editor = s.Windows;
  editor.ClickPylonLabel(2);
  QVERIFY(editor.Checked(8));

  editor.ClickMark(8);

  QVERIFY(!editor.Checked(8));
  QCOMPARE(Describe(editor.Document().Blocks()[1]), left);
  // Only group 3 still carries it, and the boxes say so.
  QCOMPARE(testsupport::CheckedBoxes(editor), Names("41 42 61 62"));
  // Group 1 is chosen through its other label (8) to check that the mark stays off there as well.
  editor.ClickPylonLabel(8);
  QVERIFY(!editor.Checked(8));
  editor.ClickSave();
  QCOMPARE(Describe(s.File.BlockAt(1)), left);
  QVERIFY2(s.File.OutsideBlocksUnchanged(), s.File.OutsideBlocksChanges().c_str());

  // One Ctrl+Z brings back every slot that held id 9, so all of them were cleared in a single
  // step.
  editor.PressKey(Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(editor.Document().Blocks()[1] == held);
}

// ---------------------------------------------------------------- the 32-weapon limit

void WeaponList::thirtyThirdMarkIsRefused() {
  loadout::BlockSet blocks{};
  blocks[2] = Sequence(1, 31);  // ids 1..31 in slots 0..30
  // Group 4 holds ids 100 and 101, the two weapons added to group 2, which is why box 51 shows
  // among the checked ones.
  blocks[4] = Block({{0, 100, 3}, {1, 101, 3}});
  testsupport::Session s = SessionOn(blocks);
  testsupport::Editor& editor = s.Windows;
  editor.ClickPylonLabel(3);

  editor.ClickMark(99);  // the 32nd mark is allowed and takes slot 31
  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(editor.Document().Blocks()[2].WeaponId[31], 100);
  QCOMPARE(testsupport::CheckedBoxes(editor), Names("31 32 33 51 71 72 73"));
  const loadout::TPylonBlock full = editor.Document().Blocks()[2];

  // Queues the answer for the limit box before the click, because the modal box would otherwise
  // block the click.
  editor.Answers().CloseBox();
  editor.ClickMark(100);
  VerifyLimitBox(editor);
  // The refused click still selects entry 100, so Label10 shows its text while the mark stays off.
  QVERIFY(!editor.Checked(100));
  QCOMPARE(editor.Label10()->text(), Text(100));
  QCOMPARE(Describe(editor.Document().Blocks()[2]), Describe(full));
  QCOMPARE(testsupport::CheckedBoxes(editor), Names("31 32 33 51 71 72 73"));
  QCOMPARE(editor.Form1().View().RackCount[std::size_t(2)], 3);

  // Unchecking one frees its slot, and the next weapon goes there.
  editor.ClickMark(6);
  // Mark 6 is id 7, held in slot 6, and the uncheck zeroes that slot, leaving 31 weapons.
  QCOMPARE(editor.Document().Blocks()[2].WeaponId[6], 0);
  editor.ClickMark(100);
  // Still the one box from before: the second add to entry 100 is not refused.
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QVERIFY(editor.Checked(100));
  QCOMPARE(editor.Document().Blocks()[2].WeaponId[6], 101);
  QCOMPARE(editor.Document().Blocks()[2].Racks[6], 3);
  QCOMPARE(testsupport::MarkedIndexes(editor).size(), 32);

  editor.ClickSave();
  QCOMPARE(Describe(s.File.BlockAt(2)), Describe(editor.Document().Blocks()[2]));
  QVERIFY2(s.File.OutsideBlocksUnchanged(), s.File.OutsideBlocksChanges().c_str());
}

void WeaponList::fullGroupRefusesAnyWeapon_data() {
  QTest::addColumn<loadout::TPylonBlock>("block");
  QTest::addColumn<int>("marks");

  // Each row holds 32 slots; the marks column counts the entries the list can show checked.
  QTest::newRow("negative ids") << Sequence(-1, 32, -1) << 0;
  QTest::newRow("ids above 203") << Sequence(204, 32) << 0;
  QTest::newRow("ids at both ends of the range") << [] {
    // Odd slots keep -32768+k (slot 1: -32767); even slots get 32767-k (slot 0: 32767, slot 30:
    // 32737). Every id is outside the list, so no mark shows.
    loadout::TPylonBlock block = Sequence(-32768, 32);
    for (int k = 0; k < 32; k += 2) block.WeaponId.at(std::size_t(k)) = std::int16_t(32767 - k);
    return block;
  }() << 0;
  QTest::newRow("each id twice") << [] {
    // Slots 16..31 get k-15, which is 1..16, repeating slots 0..15: 32 slots full but only 16
    // distinct ids, hence 16 marks.
    loadout::TPylonBlock block = Sequence(1, 32);
    for (int k = 16; k < 32; ++k) block.WeaponId.at(std::size_t(k)) = std::int16_t(k - 15);
    return block;
  }() << 16;
}

void WeaponList::fullGroupRefusesAnyWeapon() {
  QFETCH(loadout::TPylonBlock, block);
  QFETCH(int, marks);
  loadout::BlockSet blocks{};
  blocks[3] = block;
  testsupport::Session s = SessionOn(blocks);
  testsupport::Editor& editor = s.Windows;
  editor.ClickPylonLabel(4);
  QCOMPARE(testsupport::MarkedIndexes(editor).size(), marks);

  editor.Answers().CloseBox();
  // Entry 150 is id 151, which no row holds, so the click asks for a 33rd slot.
  editor.ClickMark(150);

  VerifyLimitBox(editor);
  QVERIFY(!editor.Checked(150));
  QCOMPARE(Describe(editor.Document().Blocks()[3]), Describe(block));
  // What the list cannot show goes back to the file exactly as it came.
  editor.ClickSave();
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  // With nothing changed, Save must write back the exact bytes read, including ids that the list
  // cannot show.
  QVERIFY(s.File.Bytes() == s.File.Original());
}

// ---------------------------------------------------------------- clicks that change no mark

namespace {

loadout::BlockSet TextBlocks() {
  loadout::BlockSet blocks{};
  // Group 2 holds ids 2 and 42 (entries 1 and 41); group 4 holds id 5 with 0 racks.
  blocks[2] = Block({{0, 2, 3}, {1, 42, 2}});
  blocks[4] = Block({{0, 5, 0}});
  return blocks;
}

}  // namespace

void WeaponList::textClickLeavesMarkAndBlock_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("marked");
  QTest::addColumn<QString>("boxes");

  // Entry 4 (id 5) is held only by group 4, whose one box is 51; entry 150 is held by no group, so
  // no box is checked.
  QTest::newRow("marked entry") << 41 << true << "31 32 71 72";
  QTest::newRow("unmarked entry carried elsewhere") << 4 << false << "51";
  QTest::newRow("unmarked entry carried nowhere") << 150 << false << "";
}

void WeaponList::textClickLeavesMarkAndBlock() {
  QFETCH(int, index);
  QFETCH(bool, marked);
  QFETCH(QString, boxes);
  testsupport::Session s = SessionOn(TextBlocks());
  testsupport::Editor& editor = s.Windows;
  editor.ClickPylonLabel(7);

  editor.ClickText(index);

  // A click on the text selects the entry and updates Label10 and the boxes, yet leaves its mark
  // and every block unchanged.
  QCOMPARE(editor.Checked(index), marked);
  QCOMPARE(editor.List()->ItemIndex(), index);
  QCOMPARE(editor.Label10()->text(), Text(index));
  QCOMPARE(testsupport::CheckedBoxes(editor), Names(boxes));
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(TextBlocks()));
}

void WeaponList::markKeysAreAClickOnTheMark_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Space") << int(Qt::Key_Space);
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// The key changes the mark and the group with it, each change one step to undo, and Save
// writes what the marks show.
void WeaponList::markKeysAreAClickOnTheMark() {
  QFETCH(int, key);
  testsupport::Session s = SessionOn(TextBlocks());
  testsupport::Editor& editor = s.Windows;
  editor.ClickPylonLabel(3);
  editor.ClickText(41);
  // The key goes to the list widget itself, just as a user's key press on the focused list would.
  const auto press = [&] { QTest::keyClick(editor.List(), Qt::Key(key)); };

  press();
  QVERIFY(!editor.Checked(41));
  QCOMPARE(Describe(editor.Document().Blocks()[2]), QString("0:2/3"));
  QCOMPARE(testsupport::CheckedBoxes(editor), QStringList());
  // The modified title is the plain title with "*" appended.
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), testsupport::PlainTitle + "*");
  press();
  QVERIFY(editor.Checked(41));
  // Checking again stores id 42 with 3 racks, not the 2 it had before; the boxes show 3 per pylon.
  QCOMPARE(Describe(editor.Document().Blocks()[2]), QString("0:2/3 1:42/3"));
  QCOMPARE(testsupport::CheckedBoxes(editor), Names("31 32 33 71 72 73"));

  // Down moves the selection to entry 42 (id 43), which the next key then checks into slot 2.
  QTest::keyClick(editor.List(), Qt::Key_Down);
  press();
  QVERIFY(editor.Checked(42));
  QCOMPARE(Describe(editor.Document().Blocks()[2]), QString("0:2/3 1:42/3 2:43/3"));
  QCOMPARE(editor.List()->accessibleName(), QString("Pylons 3 and 7: 3 weapons"));
  QVERIFY(editor.Answers().Boxes().empty());

  // Three undos for three key presses: each key press is its own step.
  for (int step = 0; step < 3; ++step) editor.PressKey(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(TextBlocks()));
  QCOMPARE(testsupport::MarkedIndexes(editor), (QList<int>{1, 41}));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), testsupport::PlainTitle);
  // Two redos redo the uncheck and the re-check, so the marks match the original, but slot 1 now
  // holds 3 racks, as the saved file shows.
  editor.PressKey(Qt::Key_Y, Qt::ControlModifier);
  editor.PressKey(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(testsupport::MarkedIndexes(editor), (QList<int>{1, 41}));
  editor.ClickSave();
  QCOMPARE(Describe(s.File.BlockAt(2)), QString("0:2/3 1:42/3"));
  QVERIFY2(s.File.OutsideBlocksUnchanged(), s.File.OutsideBlocksChanges().c_str());
}

// Refused as the click on its mark is: the box, the mark back off, no step, no change.
void WeaponList::spaceOnA33rdWeaponIsRefused() {
  loadout::BlockSet blocks{};
  blocks[2] = Sequence(1, 32);
  testsupport::Session s = SessionOn(blocks);
  testsupport::Editor& editor = s.Windows;
  editor.ClickPylonLabel(7);
  // Only selects entry 100 (id 101); the Space that follows is what tries to add it to the 32 full
  // slots.
  editor.ClickText(100);
  editor.Answers().CloseBox();

  editor.PressSpace();
  VerifyLimitBox(editor);
  QVERIFY(!editor.Checked(100));
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(blocks));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), testsupport::PlainTitle);
  // The refusal added no step to undo.
  QVERIFY(!editor.Document().CanUndo());

  // With one weapon taken out by Space, Space on another puts it in the freed slot.
  editor.ClickText(6);
  editor.PressSpace();
  editor.ClickText(100);
  editor.PressSpace();
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(editor.Document().Blocks()[2].WeaponId[6], 101);
  editor.ClickSave();
  QCOMPARE(Describe(s.File.BlockAt(2)), Describe(editor.Document().Blocks()[2]));
  QVERIFY2(s.File.OutsideBlocksUnchanged(), s.File.OutsideBlocksChanges().c_str());
}

// ---------------------------------------------------------------- the window while the box is up

namespace {

// Group 2 is full with ids 1..32; group 4 holds id 150.
loadout::BlockSet FullBlocks() {
  loadout::BlockSet blocks{};
  blocks[2] = Sequence(1, 32);
  blocks[4] = Block({{0, 150, 3}});
  return blocks;
}

}  // namespace

void WeaponList::windowTakesNothingWhileLimitBoxIsUp_data() {
  QTest::addColumn<QString>("meanwhile");
  QTest::newRow("another group chosen") << "label";
  QTest::newRow("a rack box clicked") << "box";
  QTest::newRow("a slot freed and the weapon added") << "marks";
}

// The box is modal and the main window disabled under it: what the user does meanwhile changes
// neither the window nor the document. After the box the window works as before it, and Save
// writes what it shows.
void WeaponList::windowTakesNothingWhileLimitBoxIsUp() {
  // Names what the callback attempts while the limit box is up; each row tries something
  // different.
  QFETCH(QString, meanwhile);
  testsupport::Session s = SessionOn(FullBlocks());
  testsupport::Editor& editor = s.Windows;
  editor.ClickPylonLabel(3);
  const QStringList checkedBefore = testsupport::CheckedBoxes(editor);
  const QStringList enabledBefore = testsupport::EnabledBoxes(editor);
  const QList<int> markedBefore = testsupport::MarkedIndexes(editor);
  bool blockedWhileUp = false;
  // The callback runs while the box is up; it records whether a modal widget is active, the main
  // window is disabled and mark 100 is off, then tries the meanwhile action.
  editor.Answers().CloseBox([&] {
    blockedWhileUp = QApplication::activeModalWidget() != nullptr && !editor.Form1().isEnabled() &&
                     !editor.Checked(100);
    if (meanwhile == "label") editor.ClickPylonLabel(5);
    if (meanwhile == "box") editor.ClickBox(3, 1);
    if (meanwhile == "marks") {
      // Would free slot 0 (id 1) and add id 101 there if the window took input; the checks below
      // show it did not.
      editor.ClickMark(0);
      editor.ClickMark(100);
    }
  });

  editor.ClickMark(100);

  VerifyLimitBox(editor);
  QVERIFY(blockedWhileUp);
  // Group 2 is still current, so the click on label 5 made during the box did not switch groups.
  QCOMPARE(editor.Form1().View().CurrentGroup, 2);
  QCOMPARE(testsupport::CheckedBoxes(editor), checkedBefore);
  QCOMPARE(testsupport::EnabledBoxes(editor), enabledBefore);
  QCOMPARE(testsupport::MarkedIndexes(editor), markedBefore);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(FullBlocks()));
  // The same two clicks after the box work: slot 0 is freed and id 101 goes into it, giving the
  // expected block set.
  editor.ClickMark(0);
  editor.ClickMark(100);
  loadout::BlockSet expected = FullBlocks();
  expected[2].WeaponId[0] = 101;
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(expected));
  editor.ClickSave();
  QCOMPARE(Describe(s.File.Blocks()), Describe(expected));
  QVERIFY2(s.File.OutsideBlocksUnchanged(), s.File.OutsideBlocksChanges().c_str());
}

QWL_TEST_MAIN(WeaponList)
#include "tst_weaponlist.moc"
