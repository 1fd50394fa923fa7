// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the main window, pressed with the focus where the user left it, the weapon
// list included: Alt+1 to Alt+9 select a pylon group as a click on its number does and go to
// the weapon list, named after the group; Ctrl+R
// reads, Ctrl+U updates, Ctrl+S saves, Ctrl+O asks for the file as start-up does.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <map>

#include "loadout/PylonGroups.h"
#include "tests/support/BlockText.h"
#include "tests/support/Blocks.h"
#include "tests/support/Editor.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowState.h"
#include "tests/support/WindowTexts.h"
#include "ui/CheckListBox.h"

using testsupport::Block;
using testsupport::Describe;
using testsupport::Q;

namespace {

// Each group carries something else, so the list's marks tell which group is shown.
loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[0] = Block({{0, 1, 3}});
  blocks[1] = Block({{0, 30, 3}, {1, 9, 2}});
  blocks[2] = Block({{0, 2, 3}, {1, 42, 2}});
  blocks[3] = Block({{0, 88, 1}});
  blocks[4] = Block({{0, 5, 1}});
  return blocks;
}

QList<int> IdsOf(const loadout::TPylonBlock& block) {
  QList<int> indexes;
  for (int slot = 0; slot < loadout::SlotCount; ++slot)
    if (block.WeaponId[std::size_t(slot)] > 0) indexes << block.WeaponId[std::size_t(slot)] - 1;
  std::sort(indexes.begin(), indexes.end());
  return indexes;
}

QWidget* FocusPlace(testsupport::Editor& editor, const QString& name) {
  if (name == "weapon list") return editor.List();
  if (name == "Save button") return editor.Button("Button2");
  return editor.Button("Button1");
}

/** rows of where the focus is when a key is pressed */
void AddFocusRows(const QStringList& places) {
  QTest::addColumn<QString>("focus");
  for (const QString& place : places) QTest::newRow(qPrintable("focus on " + place)) << place;
}

/** the key pressed as the user presses it: at whatever widget has the focus */
void Press(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  focus->setFocus();
  QCOMPARE(QApplication::focusWidget(), focus);
  QTest::keyClick(focus, key, modifiers);
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void altDigitSelectsThePylonsGroup_data();
  void altDigitSelectsThePylonsGroup();
  void pylonClickLeavesTheFocusAndNamesTheList();
  void commandKeysReadUpdateAndSave_data();
  void commandKeysReadUpdateAndSave();
  void ctrlOAsksForTheFileAsStartUpDoes_data();
  void ctrlOAsksForTheFileAsStartUpDoes();
  void focusReturnsAfterEachFileDialog_data();
  void focusReturnsAfterEachFileDialog();
  void wholeEditWithoutAMouse();
};

void KeyboardTest::altDigitSelectsThePylonsGroup_data() {
  AddFocusRows({"Read button", "weapon list"});
}

void KeyboardTest::altDigitSelectsThePylonsGroup() {
  QFETCH(QString, focus);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 3);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  QTRY_COMPARE(QApplication::activeWindow(), &editor.Form1());

  // The list takes the focus and is named after the group, for a screen reader to tell.
  const std::map<int, QString> names{
      {3, "Pylons 3 and 7: 2 weapons"}, {1, "Pylons 1 and 9: 1 weapon"},
      {9, "Pylons 1 and 9: 1 weapon"},  {5, "Pylon 5: 1 weapon"},
      {2, "Pylons 2 and 8: 2 weapons"}, {8, "Pylons 2 and 8: 2 weapons"},
      {4, "Pylons 4 and 6: 1 weapon"},  {6, "Pylons 4 and 6: 1 weapon"},
      {7, "Pylons 3 and 7: 2 weapons"}};
  for (int pylon : {3, 1, 9, 5, 2, 8, 4, 6, 7}) {
    const int g = testsupport::GroupOfPylon(pylon);
    Press(FocusPlace(editor, focus), Qt::Key(Qt::Key_0 + pylon), Qt::AltModifier);
    QCOMPARE(editor.Form1().View().CurrentGroup, g);
    QCOMPARE(QApplication::focusWidget(), editor.List());
    QCOMPARE(editor.List()->accessibleName(), names.at(pylon));
    QCOMPARE(testsupport::MarkedIndexes(editor), IdsOf(editor.Document().Blocks()[std::size_t(g)]));
    QVERIFY2(editor.Box(pylon, 1)->isEnabled(), qPrintable(QString::number(pylon)));
    QCOMPARE(testsupport::EnabledBoxes(editor).size(),
             2 * loadout::PylonGroups[g].Positions - (g == 4 ? 1 : 0));
  }
  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(file.Bytes(), file.Original());
}

// The mouse's click on a pylon number leaves the focus where it was; the name follows the
// group and what it holds, whoever changed it.
void KeyboardTest::pylonClickLeavesTheFocusAndNamesTheList() {
  loadout::BlockSet blocks = SomeBlocks();
  blocks[3] = {};
  testsupport::TempLoadFile file(1024, blocks, 8);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  QTRY_COMPARE(QApplication::focusWidget(), editor.Button("Button1"));
  QCOMPARE(editor.List()->accessibleName(), QString("Weapons"));  // no group chosen yet

  editor.ClickPylonLabel(6);
  QCOMPARE(QApplication::focusWidget(), editor.Button("Button1"));
  QCOMPARE(editor.List()->accessibleName(), QString("Pylons 4 and 6: 0 weapons"));
  editor.ClickMark(4);
  QCOMPARE(editor.List()->accessibleName(), QString("Pylons 4 and 6: 1 weapon"));
  editor.PressKey(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(editor.List()->accessibleName(), QString("Pylons 4 and 6: 0 weapons"));
}

void KeyboardTest::commandKeysReadUpdateAndSave_data() {
  AddFocusRows({"Read button", "weapon list", "Save button"});
}

// The whole cycle with the commands from the keys: read, then weapon 5 checked on group 2
// with its racks lowered to 2, updated in memory, and saved into the file.
void KeyboardTest::commandKeysReadUpdateAndSave() {
  QFETCH(QString, focus);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 4);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.Start(Q(file.Path()));
  QTRY_COMPARE(QApplication::activeWindow(), &editor.Form1());
  Press(FocusPlace(editor, focus), Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));

  Press(FocusPlace(editor, focus), Qt::Key_3, Qt::AltModifier);
  editor.ClickMark(4);
  editor.ClickBox(3, 3);
  QCOMPARE(Describe(editor.Document().Blocks()[2]), QString("0:2/3 1:42/2 2:5/3"));
  Press(FocusPlace(editor, focus), Qt::Key_U, Qt::ControlModifier);
  QCOMPARE(Describe(editor.Document().Blocks()[2]), QString("0:2/3 1:42/2 2:5/2"));
  QCOMPARE(file.Bytes(), file.Original());

  Press(FocusPlace(editor, focus), Qt::Key_S, Qt::ControlModifier);
  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(Describe(file.BlockAt(2)), QString("0:2/3 1:42/2 2:5/2"));
  for (int g : {0, 1, 3, 4})
    QCOMPARE(Describe(file.BlockAt(g)), Describe(SomeBlocks()[std::size_t(g)]));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
}

void KeyboardTest::ctrlOAsksForTheFileAsStartUpDoes_data() {
  AddFocusRows({"Read button", "weapon list"});
}

// The dialog only names the file, as at start: nothing is read until Read.
void KeyboardTest::ctrlOAsksForTheFileAsStartUpDoes() {
  QFETCH(QString, focus);
  testsupport::TempLoadFile first(1024, {}, 5);
  testsupport::TempLoadFile second(1024, SomeBlocks(), 6);
  QVERIFY(first.Made() && second.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(first.Path()));
  QTRY_COMPARE(QApplication::activeWindow(), &editor.Form1());
  editor.Answers().ChooseFile(Q(second.Path()));
  Press(FocusPlace(editor, focus), Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(editor.Answers().DialogsSeen(), 2);
  QCOMPARE(editor.Document().FileName(), second.Path());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(loadout::BlockSet{}));

  QTRY_COMPARE(QApplication::activeWindow(), &editor.Form1());
  Press(FocusPlace(editor, focus), Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  QVERIFY(editor.Answers().Boxes().empty());
}

void KeyboardTest::focusReturnsAfterEachFileDialog_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  const int ctrl = Qt::ControlModifier;
  const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  for (const QString place : {"weapon list", "Save button"}) {
    QTest::newRow(qPrintable("Ctrl+O, focus on " + place)) << place << int(Qt::Key_O) << ctrl;
    QTest::newRow(qPrintable("Import, focus on " + place)) << place << int(Qt::Key_I) << ctrlShift;
    QTest::newRow(qPrintable("Export, focus on " + place)) << place << int(Qt::Key_E) << ctrlShift;
  }
}

// Nothing hands the window its activation back when a dialog closes, neither the offscreen
// platform nor Wine's window manager: the program does, so the next key works without a click.
void KeyboardTest::focusReturnsAfterEachFileDialog() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 9);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  QTRY_COMPARE(QApplication::activeWindow(), &editor.Form1());
  QWidget* before = FocusPlace(editor, focus);

  editor.Answers().CancelDialog();
  Press(before, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(editor.Answers().DialogsSeen(), 2);
  QTRY_COMPARE(QApplication::activeWindow(), &editor.Form1());
  QCOMPARE(QApplication::focusWidget(), before);
  QVERIFY(editor.Answers().Boxes().empty());
}

// From the start-up dialog to the saved file with keys only: Alt+3 into the list, arrows to a
// weapon, Space checks it and adds it to the group, as a click on its mark does.
void KeyboardTest::wholeEditWithoutAMouse() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 7);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.Start(Q(file.Path()));
  QTRY_COMPARE(QApplication::activeWindow(), &editor.Form1());
  QTRY_COMPARE(QApplication::focusWidget(), editor.Button("Button1"));
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
  };
  key(Qt::Key_R, Qt::ControlModifier);
  key(Qt::Key_3, Qt::AltModifier);
  QCOMPARE(QApplication::focusWidget(), editor.List());
  key(Qt::Key_Home);
  for (int step = 0; step < 4; ++step) key(Qt::Key_Down);
  QCOMPARE(editor.List()->ItemIndex(), 4);
  key(Qt::Key_Space);
  QVERIFY(editor.Checked(4));
  QCOMPARE(Describe(editor.Document().Blocks()[2]), QString("0:2/3 1:42/2 2:5/3"));
  key(Qt::Key_S, Qt::ControlModifier);
  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(Describe(file.BlockAt(2)), QString("0:2/3 1:42/2 2:5/3"));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
}

QWL_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
