// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a screen reader reads it: the pylon numbers are buttons whose press
// action selects their group, with their keys and the selected group checked; the weapon
// list's entries are check boxes that tell their mark, and toggle as a click on the mark
// does; the selected weapon reads as what it shows; the rack boxes are check boxes named
// after their pylon and rack; the two windows are frames named by their titles.
#include <QAccessible>
#include <QCheckBox>
#include <QTest>

#include "tests/support/BlockText.h"
#include "tests/support/Blocks.h"
#include "tests/support/Editor.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowState.h"
#include "tests/support/WindowTexts.h"
#include "ui/CheckListBox.h"
#include "ui/Label.h"

using testsupport::Block;
using testsupport::Q;

namespace {

QAccessibleInterface* Face(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

/** the accessible item of the list's entry at `index` */
QAccessibleInterface* Entry(ui::CheckListBox* list, int index) {
  QAccessibleInterface* listFace = Face(list);
  if (!listFace || !listFace->tableInterface()) return nullptr;
  return listFace->tableInterface()->cellAt(index, 0);
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void pylonNumbersArePressableButtons_data();
  void pylonNumbersArePressableButtons();
  void selectedWeaponStaysText();
  void weaponEntriesAreCheckBoxesWithTheirMark();
  void rackBoxesAreNamedCheckBoxes();
  void selectedGroupsPylonsAreCheckedWithTheirKeys();
  void toggleAddsTheWeaponAsAClickOnTheMarkDoes();
  void selectedWeaponReadsAsItsText();
  void windowsAreFramesNamedByTheirTitles();
};

void AccessibilityTest::pylonNumbersArePressableButtons_data() {
  QTest::addColumn<int>("pylon");
  for (int pylon = 1; pylon <= 9; ++pylon) QTest::addRow("pylon %d", pylon) << pylon;
}

void AccessibilityTest::pylonNumbersArePressableButtons() {
  QFETCH(int, pylon);
  loadout::BlockSet blocks{};
  blocks[std::size_t(testsupport::GroupOfPylon(pylon))] = Block({{0, pylon, 3}});
  testsupport::TempLoadFile file(1024, blocks, 2);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));

  QAccessibleInterface* face = Face(editor.PylonLabel(pylon));
  QVERIFY(face);
  QCOMPARE(face->role(), QAccessible::Button);
  QCOMPARE(face->text(QAccessible::Name), QString("Pylon %1").arg(pylon));
  QVERIFY(face->actionInterface());
  QCOMPARE(face->actionInterface()->actionNames(),
           QStringList{QAccessibleActionInterface::pressAction()});

  face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(editor.Form1().View().CurrentGroup, testsupport::GroupOfPylon(pylon));
  QVERIFY(editor.Box(pylon, 1)->isEnabled());
  QCOMPARE(testsupport::MarkedIndexes(editor), QList<int>{pylon - 1});
}

// The label that shows the selected weapon is not clicked: it stays plain text.
void AccessibilityTest::selectedWeaponStaysText() {
  testsupport::Editor editor;
  QAccessibleInterface* face = Face(editor.Label10());
  QVERIFY(face);
  QCOMPARE(face->role(), QAccessible::StaticText);
  QVERIFY(!face->actionInterface() || face->actionInterface()->actionNames().isEmpty());
}

void AccessibilityTest::weaponEntriesAreCheckBoxesWithTheirMark() {
  loadout::BlockSet blocks{};
  blocks[2] = Block({{0, 2, 3}});
  testsupport::TempLoadFile file(1024, blocks, 3);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);

  for (int index : {0, 1, 4, 202}) {
    QAccessibleInterface* entry = Entry(editor.List(), index);
    QVERIFY2(entry, qPrintable(QString::number(index)));
    QCOMPARE(entry->role(), QAccessible::CheckBox);
    QCOMPARE(entry->text(QAccessible::Name), editor.List()->item(index)->text());
    QVERIFY(entry->state().checkable);
    QCOMPARE(bool(entry->state().checked), index == 1 || index == 4);
  }
  // Unchecked from the window, the entry tells so at once.
  editor.ClickMark(1);
  QVERIFY(!Entry(editor.List(), 1)->state().checked);
}

void AccessibilityTest::rackBoxesAreNamedCheckBoxes() {
  testsupport::Editor editor;
  editor.Start({});
  editor.ClickPylonLabel(3);
  editor.ClickBox(3, 2);
  for (const QString& name : testsupport::AllRackBoxNames()) {
    QAccessibleInterface* face = Face(editor.Box(name));
    QVERIFY2(face, qPrintable(name));
    QCOMPARE(face->role(), QAccessible::CheckBox);
    QCOMPARE(face->text(QAccessible::Name),
             QString("Pylon %1, rack %2").arg(name.at(5)).arg(name.at(6)));
    const bool checked = name == "Pylon32" || name == "Pylon72";
    QVERIFY2(bool(face->state().checked) == checked, qPrintable(name));
  }
}

void AccessibilityTest::selectedGroupsPylonsAreCheckedWithTheirKeys() {
  testsupport::Editor editor;
  editor.Start({});
  const QString press = QAccessibleActionInterface::pressAction();
  for (int pylon = 1; pylon <= 9; ++pylon) {
    QAccessibleInterface* face = Face(editor.PylonLabel(pylon));
    QCOMPARE(face->actionInterface()->keyBindingsForAction(press),
             QStringList{QString("Alt+%1").arg(pylon)});
    QVERIFY(!face->state().checked);  // no group chosen yet
  }
  const auto checkedPylons = [&] {
    QList<int> pylons;
    for (int pylon = 1; pylon <= 9; ++pylon)
      if (Face(editor.PylonLabel(pylon))->state().checked) pylons << pylon;
    return pylons;
  };
  editor.ClickPylonLabel(3);
  QCOMPARE(checkedPylons(), (QList<int>{3, 7}));
  editor.PressKey(Qt::Key_5, Qt::AltModifier);
  QCOMPARE(checkedPylons(), QList<int>{5});
  editor.ClickPylonLabel(9);
  QCOMPARE(checkedPylons(), (QList<int>{1, 9}));
}

// The mark changes and the weapon goes into the group, as Save then shows in the file.
void AccessibilityTest::toggleAddsTheWeaponAsAClickOnTheMarkDoes() {
  loadout::BlockSet blocks{};
  blocks[2] = Block({{0, 2, 3}});
  testsupport::TempLoadFile file(1024, blocks, 5);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.ClickPylonLabel(3);

  Entry(editor.List(), 9)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QTRY_VERIFY(editor.Checked(9));
  QCOMPARE(editor.Label10()->text(), editor.List()->item(9)->text());
  QVERIFY(editor.Box(3, 1)->isChecked());  // the new weapon's racks are shown
  editor.ClickSave();
  QCOMPARE(file.BlockAt(2), Block({{0, 2, 3}, {1, 10, 3}}));

  Entry(editor.List(), 9)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QTRY_VERIFY(!editor.Checked(9));
  editor.ClickSave();
  QCOMPARE(file.BlockAt(2), Block({{0, 2, 3}}));
  QVERIFY(file.OutsideBlocksUnchanged());
}

void AccessibilityTest::selectedWeaponReadsAsItsText() {
  testsupport::Editor editor;
  editor.Start({});
  QAccessibleInterface* face = Face(editor.Label10());
  QCOMPARE(face->text(QAccessible::Description), QString("Selected weapon"));
  QCOMPARE(face->text(QAccessible::Name), QString("Selected weapon"));  // nothing shown yet
  editor.ClickText(4);
  QCOMPARE(face->text(QAccessible::Name), QString("05     MK-82"));
  QVERIFY(face->textInterface());
  QCOMPARE(face->textInterface()->text(0, face->textInterface()->characterCount()),
           QString("05     MK-82"));
}

void AccessibilityTest::windowsAreFramesNamedByTheirTitles() {
  testsupport::Editor editor;
  editor.Start({});
  QAccessibleInterface* main = Face(&editor.Form1());
  QCOMPARE(main->role(), QAccessible::Window);
  QCOMPARE(main->text(QAccessible::Name), QString("Quorix 4.0 - Weapon Loader"));
  QAccessibleInterface* help = Face(&editor.Form2());
  QCOMPARE(help->role(), QAccessible::Window);
  QCOMPARE(help->text(QAccessible::Name), QString("Help"));
}

QWL_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
