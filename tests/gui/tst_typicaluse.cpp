// SPDX-License-Identifier: GPL-3.0-or-later
// The editing cycle a user goes through, from start to the saved file, by mouse only.
#include <QTest>

#include "tests/support/BlockText.h"
#include "tests/support/Editor.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowState.h"
#include "ui/Label.h"

using testsupport::Block;
using testsupport::SlotEntry;

namespace {

constexpr int MK82 = 5;
constexpr int MK82Index = MK82 - 1;
constexpr int Group2 = 2;
constexpr std::size_t Group2Start = 578;
constexpr std::size_t FirstFreeSlot = 2;

// Group 2 has its first hole at slot 2; groups 1 and 4 already carry the MK-82, so its
// rack boxes light up there too.
loadout::BlockSet StartingBlocks() {
  loadout::BlockSet blocks{};
  blocks[0] = Block({{0, 1, 3}});
  blocks[1] = Block({{0, 9, 3}, {1, MK82, 1}});
  blocks[2] = Block({{0, 1, 3}, {1, 7, 2}, {3, 88, 3}});
  blocks[3] = Block({{0, 88, 1}});
  blocks[4] = Block({{0, MK82, 3}});
  return blocks;
}

}  // namespace

class TypicalUse : public QObject {
  Q_OBJECT

 private slots:
  void loadsMk82OnPylonsThreeAndSevenWithTwoRacks();
};

void TypicalUse::loadsMk82OnPylonsThreeAndSevenWithTwoRacks() {
  testsupport::TempLoadFile file(1280, StartingBlocks(), 41);
  QVERIFY(file.Made());
  testsupport::Editor editor;

  editor.Start(QString::fromStdString(file.Path()));
  QCOMPARE(editor.Answers().DialogsSeen(), 1);
  editor.ClickRead();
  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(testsupport::Describe(editor.Document().Blocks()),
           testsupport::Describe(StartingBlocks()));

  editor.ClickPylonLabel(3);
  QCOMPARE(editor.Form1().View().CurrentGroup, Group2);
  QCOMPARE(testsupport::MarkedTexts(editor),
           QStringList({"01     AIM-7", "07     AA-10B", "58     BOFORS 40mm"}));

  editor.ClickMark(MK82Index);
  QVERIFY(editor.Checked(MK82Index));
  QCOMPARE(editor.Label10()->text(), QString("05     MK-82"));
  QCOMPARE(editor.Document().Blocks()[Group2].WeaponId[FirstFreeSlot], MK82);
  QCOMPARE(editor.Document().Blocks()[Group2].Racks[FirstFreeSlot], 3);
  QCOMPARE(testsupport::CheckedBoxes(editor),
           QStringList({"Pylon21", "Pylon31", "Pylon32", "Pylon33", "Pylon51", "Pylon71", "Pylon72",
                        "Pylon73", "Pylon81"}));

  editor.ClickBox(3, 3);
  QVERIFY(!editor.Box(7, 3)->isChecked());
  QCOMPARE(editor.Form1().View().RackCount[std::size_t(Group2)], 2);

  editor.ClickUpdate();
  editor.ClickSave();
  QVERIFY(editor.Answers().Boxes().empty());

  // Exactly the new slot's id and rack byte differ from the file as it was made.
  std::vector<std::uint8_t> expected = file.Original();
  expected[Group2Start + 2 * FirstFreeSlot] = MK82;
  expected[Group2Start + 2 * FirstFreeSlot + 1] = 0;
  expected[Group2Start + 64 + FirstFreeSlot] = 2;
  QVERIFY(file.Bytes() == expected);
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
}

QWL_TEST_MAIN(TypicalUse)
#include "tst_typicaluse.moc"
