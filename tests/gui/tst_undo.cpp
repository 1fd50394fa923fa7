// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo from the keys: what is a step, what a step brings back in the blocks and on
// the screen, and how the history meets Read and Save.
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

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
using testsupport::ModifiedTitle;
using testsupport::PlainTitle;
using testsupport::Q;

namespace {

loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[1] = Block({{0, 5, 2}});
  blocks[2] = Block({{0, 2, 3}, {1, 42, 2}});
  return blocks;
}

struct Key {
  Qt::Key Code;
  Qt::KeyboardModifiers Modifiers;
};
const Key Undo{Qt::Key_Z, Qt::ControlModifier};
const Key RedoShiftZ{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier};
const Key RedoY{Qt::Key_Y, Qt::ControlModifier};

void Press(testsupport::Editor& editor, const Key& key) {
  editor.PressKey(key.Code, key.Modifiers);
}

}  // namespace

Q_DECLARE_METATYPE(Key)

class UndoRedo : public QObject {
  Q_OBJECT

 private slots:
  void keysWorkFromAnyControl_data();
  void keysWorkFromAnyControl();
  void stepsAreOnlyChangedBytes();
  void undoOfUpdateShowsTheRacksAgain();
  void undoPastSaveBringsBackTheChanges();
};

void UndoRedo::keysWorkFromAnyControl_data() {
  QTest::addColumn<QString>("focus");  // the control's object name
  QTest::addColumn<Key>("redo");
  QTest::newRow("weapon list, Ctrl+Shift+Z") << "CheckListBox1" << RedoShiftZ;
  QTest::newRow("weapon list, Ctrl+Y") << "CheckListBox1" << RedoY;
  QTest::newRow("rack box, Ctrl+Shift+Z") << "Pylon32" << RedoShiftZ;
  QTest::newRow("Read button, Ctrl+Y") << "Button1" << RedoY;
}

void UndoRedo::keysWorkFromAnyControl() {
  QFETCH(QString, focus);
  QFETCH(Key, redo);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 1);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);  // adds 5 to group 2
  const loadout::BlockSet afterAdd = editor.Document().Blocks();
  editor.ClickMark(1);  // removes 2 from group 2, and shows where 2 is
  const loadout::BlockSet afterRemove = editor.Document().Blocks();
  editor.Form1().findChild<QWidget*>(focus)->setFocus();
  QCOMPARE(editor.Form1().focusWidget()->objectName(), focus);

  Press(editor, Undo);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(afterAdd));
  QCOMPARE(testsupport::MarkedIndexes(editor), QList<int>({1, 4, 41}));
  QCOMPARE(testsupport::CheckedBoxes(editor),
           QStringList({"Pylon31", "Pylon32", "Pylon33", "Pylon71", "Pylon72", "Pylon73"}));
  QCOMPARE(editor.Form1().View().RackCount[std::size_t(2)], 3);
  Press(editor, Undo);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  QCOMPARE(testsupport::MarkedIndexes(editor), QList<int>({1, 41}));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), PlainTitle);
  Press(editor, Undo);  // nothing left to undo
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));

  Press(editor, redo);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(afterAdd));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), ModifiedTitle);
  Press(editor, redo);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(afterRemove));
  QCOMPARE(testsupport::MarkedIndexes(editor), QList<int>({4, 41}));
  QCOMPARE(testsupport::CheckedBoxes(editor), QStringList());
  Press(editor, redo);  // nothing left to redo
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(afterRemove));
  QVERIFY(file.Bytes() == file.Original());
}

// A click that changes no byte and a refused weapon leave the history as it was, so one undo
// goes back past both to the last real change.
void UndoRedo::stepsAreOnlyChangedBytes() {
  loadout::BlockSet full = SomeBlocks();
  for (std::size_t slot = 0; slot < 32; ++slot) full[3].WeaponId[slot] = -1;  // no marks
  testsupport::TempLoadFile file(1024, full, 2);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.ClickPylonLabel(2);
  editor.ClickMark(9);  // adds 10 to group 1: the one step
  const loadout::BlockSet afterAdd = editor.Document().Blocks();

  editor.ClickText(4);  // 5 is marked and in the group: nothing changes
  editor.ClickPylonLabel(4);
  editor.ClickMark(20);  // group 3 is full
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(afterAdd));

  Press(editor, Undo);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(full));
  QCOMPARE(testsupport::MarkedIndexes(editor), QList<int>());  // group 3's marks
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), PlainTitle);
}

void UndoRedo::undoOfUpdateShowsTheRacksAgain() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 3);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.ClickPylonLabel(2);
  editor.ClickText(4);  // weapon 5, two racks on group 1
  QCOMPARE(editor.Form1().View().RackCount[std::size_t(1)], 2);
  editor.ClickBox(2, 3);
  editor.ClickUpdate();  // three racks
  QCOMPARE(Describe(editor.Document().Blocks()[1]), QString("0:5/3"));
  editor.ClickUpdate();  // the same count again: no step

  Press(editor, Undo);

  QCOMPARE(Describe(editor.Document().Blocks()[1]), QString("0:5/2"));
  QCOMPARE(testsupport::CheckedBoxes(editor),
           QStringList({"Pylon21", "Pylon22", "Pylon81", "Pylon82"}));
  QCOMPARE(editor.Form1().View().RackCount[std::size_t(1)], 2);
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), PlainTitle);
}

// Save is the clean point of the history, and Read starts a new one.
void UndoRedo::undoPastSaveBringsBackTheChanges() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 4);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
  editor.ClickSave();
  const loadout::BlockSet saved = editor.Document().Blocks();
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), PlainTitle);

  Press(editor, Undo);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), ModifiedTitle);
  editor.Answers().PressButton("Cancel");
  editor.ClickRead();
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));

  Press(editor, RedoY);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(saved));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), PlainTitle);
  editor.ClickRead();
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  Press(editor, Undo);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(saved));
}

QWL_TEST_MAIN(UndoRedo)
#include "tst_undo.moc"
