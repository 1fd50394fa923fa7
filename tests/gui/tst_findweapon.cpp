// SPDX-License-Identifier: GPL-3.0-or-later
// Typing in the weapon list finds a weapon by the start of its name or its code, ignoring
// case, as list views find entries; the entry found is selected as Up and Down select one.
#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include "tests/support/BlockText.h"
#include "tests/support/Blocks.h"
#include "tests/support/Editor.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "ui/CheckListBox.h"
#include "ui/Label.h"

using testsupport::Block;

namespace {

constexpr int Mk82 = 4;  // "05     MK-82"

// Longer than the interval that joins keys into one search.
void Pause() { QTest::qWait(QApplication::keyboardInputInterval() + 100); }

// Keys typed in quick succession, with a pause longer than a search lasts at each "|".
void Type(testsupport::Editor& editor, const QString& keys) {
  const QStringList bursts = keys.split('|');
  for (qsizetype k = 0; k < bursts.size(); ++k) {
    if (k > 0) Pause();
    QTest::keyClicks(editor.List(), bursts[k]);
  }
}

}  // namespace

class FindWeaponTest : public QObject {
  Q_OBJECT

 private slots:
  void typingFindsTheNextNameOrCode_data();
  void typingFindsTheNextNameOrCode();
  void theEntryFoundIsSelectedAsByTheKeyboard();
};

void FindWeaponTest::typingFindsTheNextNameOrCode_data() {
  QTest::addColumn<int>("selected");  // before typing; -1: none, the list has the focus
  QTest::addColumn<QString>("keys");
  QTest::addColumn<int>("found");  // selected after typing; -1: none
  QTest::newRow("the start of a name, in another case") << -1 << "mk-8" << Mk82;
  QTest::newRow("a code") << -1 << "0c" << 11;
  QTest::newRow("a lower-case name in capitals") << -1 << "STINGER" << 41;
  QTest::newRow("digits: a code before a later name") << -1 << "30" << 47;
  QTest::newRow("more letters look on from the entry found so far") << -1 << "aim-9" << 1;
  QTest::newRow("the same letter again goes to the next match") << -1 << "aaa" << 3;
  QTest::newRow("a new search starts after the selected entry") << Mk82 << "mk" << 5;
  QTest::newRow("after a pause the text starts anew") << -1 << "mk-8|mk" << 5;
  QTest::newRow("the search wraps round past the last entry") << 202 << "0" << 0;
  QTest::newRow("no match leaves the selection") << Mk82 << "zz" << Mk82;
  QTest::newRow("no match selects nothing") << -1 << "zz" << -1;
  QTest::newRow("a letter that matches no more stays on the match") << -1 << "mk-8q" << Mk82;
  QTest::newRow("a space inside a name") << -1 << "300 gal" << 71;
  QTest::newRow("a space, then the next word") << -1 << "20mm a" << 104;
  QTest::newRow("a space that matches no more stays on the match") << -1 << "mk-82 " << Mk82;
}

void FindWeaponTest::typingFindsTheNextNameOrCode() {
  QFETCH(int, selected);
  QFETCH(QString, keys);
  QFETCH(int, found);
  testsupport::Editor editor;
  editor.Start({});
  if (selected >= 0) editor.ClickText(selected);
  editor.List()->setFocus();
  QCOMPARE(editor.List()->ItemIndex(), selected);

  Type(editor, keys);

  QCOMPARE(editor.List()->ItemIndex(), found);
  // Finding edits nothing, spaces and all.
  for (int index = 0; index < editor.List()->Count(); ++index) QVERIFY(!editor.Checked(index));
  QVERIFY(!editor.Document().CanUndo());
  if (found >= 0) {
    QCOMPARE(editor.Label10()->text(), editor.List()->item(found)->text());
    // Scrolled into view; long names run past the right edge.
    const QRect place = editor.List()->visualItemRect(editor.List()->item(found));
    QVERIFY(place.top() >= 0 && place.bottom() < editor.List()->viewport()->height());
  }
}

// Typing selects as Up and Down do: the entry found shows where it is loaded, and it is the
// entry that a Space after the pause checks, adding the weapon to the group.
void FindWeaponTest::theEntryFoundIsSelectedAsByTheKeyboard() {
  loadout::BlockSet blocks{};
  blocks[1] = Block({{0, 5, 2}});
  testsupport::TempLoadFile file(1024, blocks, 31);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(QString::fromStdString(file.Path()));
  editor.ClickPylonLabel(1);
  editor.List()->setFocus();

  Type(editor, "mk-8");
  QCOMPARE(editor.List()->ItemIndex(), Mk82);
  QCOMPARE(editor.Label10()->text(), QString("05     MK-82"));
  for (const int pylon : {2, 8}) {
    QVERIFY(editor.Box(pylon, 1)->isChecked());
    QVERIFY(editor.Box(pylon, 2)->isChecked());
    QVERIFY(!editor.Box(pylon, 3)->isChecked());
  }

  Type(editor, " ");  // still the search: nothing changes
  QCOMPARE(editor.List()->ItemIndex(), Mk82);
  QVERIFY(!editor.Checked(Mk82));
  QVERIFY(!editor.Document().CanUndo());
  Pause();
  editor.PressSpace();
  QVERIFY(editor.Checked(Mk82));
  Type(editor, "|aim");
  QCOMPARE(editor.List()->ItemIndex(), 8);  // "09     AIM-54", the next after MK-82
  QCOMPARE(editor.Label10()->text(), QString("09     AIM-54"));
  Pause();
  editor.PressSpace();
  QCOMPARE(testsupport::Describe(editor.Document().Blocks()[0]), QString("0:5/3 1:9/3"));
}

QWL_TEST_MAIN(FindWeaponTest)
#include "tst_findweapon.moc"
