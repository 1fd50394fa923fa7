// SPDX-License-Identifier: GPL-3.0-or-later
// The rack boxes: a change by the user or by the weapon list mirrors to the partner box
// across the aircraft, and the counters follow the left-hand boxes.
#include <QTest>

#include "tests/support/BlockText.h"
#include "tests/support/Editor.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowState.h"

using testsupport::Block;
using Counts = QList<int>;

namespace {

// id 5: group 2 with 3 racks. id 20: groups 0 and 4 with rack byte 0. id 30: group 1 with
// 2 racks, group 2 with 3. id 40: three slots of group 3; the highest with 1..3 racks says 2.
// id 41: group 3 with rack byte 0. id 100: carried nowhere.
loadout::BlockSet Blocks() {
  loadout::BlockSet blocks{};
  blocks[0] = Block({{0, 20, 0}});
  blocks[1] = Block({{0, 30, 2}});
  blocks[2] = Block({{0, 30, 3}, {1, 5, 3}});
  blocks[3] = Block({{2, 40, 1}, {4, 41, 0}, {6, 40, 2}, {9, 40, 7}});
  blocks[4] = Block({{0, 20, 0}});
  return blocks;
}

// "L3" clicks label 3, "B72" rack box Pylon72, "T29" the text of list entry 29.
void Run(testsupport::Editor& editor, const QString& script) {
  for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
    const int number = step.mid(1).toInt();
    switch (step.at(0).toLatin1()) {
      case 'L': editor.ClickPylonLabel(number); break;
      case 'B': editor.ClickBox(number / 10, number % 10); break;
      case 'T': editor.ClickText(number); break;
      default: QFAIL(qPrintable("unknown step " + step));
    }
  }
}

QStringList Names(const QString& boxes) {
  QStringList names;
  for (const QString& box : boxes.split(' ', Qt::SkipEmptyParts)) names << "Pylon" + box;
  return names;
}

}  // namespace

class RackBoxes : public QObject {
  Q_OBJECT

 private slots:
  void mirrorAndCount_data();
  void mirrorAndCount();
};

void RackBoxes::mirrorAndCount_data() {
  QTest::addColumn<QString>("actions");
  QTest::addColumn<QString>("checked");  // rack boxes checked afterwards, "32" for Pylon32
  QTest::addColumn<Counts>("counts");

  QTest::newRow("Pylon72 off takes Pylon32 along") << "L3 T4 B72"
                                                   << "31 33 71 73" << Counts{0, 0, 2, 0, 0};
  QTest::newRow("Pylon32 off takes Pylon72 along") << "L3 T4 B32"
                                                   << "31 33 71 73" << Counts{0, 0, 2, 0, 0};
  QTest::newRow("Pylon62 on takes Pylon42 along") << "L6 B62"
                                                  << "42 62" << Counts{0, 0, 0, 1, 0};
  QTest::newRow("Pylon43 on takes Pylon63 along") << "L4 B43"
                                                  << "43 63" << Counts{0, 0, 0, 1, 0};
  QTest::newRow("Pylon83 on counts on pylon 2") << "L8 B83"
                                                << "23 83" << Counts{0, 1, 0, 0, 0};
  QTest::newRow("Pylon91 on takes Pylon11 along") << "L9 B91"
                                                  << "11 91" << Counts{1, 0, 0, 0, 0};
  QTest::newRow("Pylon11 on and off") << "L1 B11 B11"
                                      << "" << Counts{0, 0, 0, 0, 0};
  QTest::newRow("Pylon51 on") << "L5 B51"
                              << "51" << Counts{0, 0, 0, 0, 1};
  QTest::newRow("Pylon51 on and off") << "L5 B51 B51"
                                      << "" << Counts{0, 0, 0, 0, 0};
  QTest::newRow("all boxes disabled before a label click") << "B31 B51"
                                                           << "" << Counts{0, 0, 0, 0, 0};
  QTest::newRow("boxes of another group disabled") << "L3 B21 B61"
                                                   << "" << Counts{0, 0, 0, 0, 0};
  QTest::newRow("list: group 1 with 2 racks, group 2 with 3")
      << "L2 T29"
      << "21 22 31 32 33 71 72 73 81 82" << Counts{0, 2, 3, 0, 0};
  QTest::newRow("list: a weapon carried nowhere clears all") << "L2 T29 T99"
                                                             << "" << Counts{0, 0, 0, 0, 0};
  QTest::newRow("list: groups 0 and 4 with rack byte 0") << "L1 T19"
                                                         << "11 51 91" << Counts{1, 0, 0, 0, 1};
  QTest::newRow("list: highest slot with 1 to 3 racks decides")
      << "L4 T39"
      << "41 42 61 62" << Counts{0, 0, 0, 2, 0};
  QTest::newRow("list: rack byte 0 on pylons 2 to 8 shows nothing") << "L4 T40"
                                                                    << "" << Counts{0, 0, 0, 0, 0};
  QTest::newRow("list redraws boxes set by hand") << "L6 B61 B63 T19"
                                                  << "11 51 91" << Counts{1, 0, 0, 0, 1};
  QTest::newRow("box after the list still mirrors")
      << "L2 T29 B22"
      << "21 31 32 33 71 72 73 81" << Counts{0, 1, 3, 0, 0};
}

void RackBoxes::mirrorAndCount() {
  QFETCH(QString, actions);
  QFETCH(QString, checked);
  QFETCH(Counts, counts);
  testsupport::TempLoadFile file(1024, Blocks(), 7);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(QString::fromStdString(file.Path()));

  Run(editor, actions);

  QCOMPARE(testsupport::CheckedBoxes(editor), Names(checked));
  const auto& rackCount = editor.Form1().View().RackCount;
  QCOMPARE(Counts(rackCount.begin(), rackCount.end()), counts);
  // Boxes and text clicks on entries whose marks match the block never touch a block.
  QCOMPARE(testsupport::Describe(editor.Document().Blocks()), testsupport::Describe(Blocks()));
  QVERIFY(editor.Answers().Boxes().empty());
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
}

QWL_TEST_MAIN(RackBoxes)
#include "tst_rackboxes.moc"
