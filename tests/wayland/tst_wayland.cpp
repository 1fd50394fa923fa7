// SPDX-License-Identifier: GPL-3.0-or-later
// The editing cycle on a Wayland compositor: the same windows, on Qt's Wayland platform.
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "tests/support/Blocks.h"
#include "tests/support/Editor.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"

namespace {

constexpr int MK82 = 5;
constexpr std::size_t Group2Start = 578;
constexpr std::size_t FirstFreeSlot = 1;

}  // namespace

class Wayland : public QObject {
  Q_OBJECT

 private slots:
  void runsOnWayland();
  void readsEditsAndSavesTheFile();
};

// Anything else would mean the cycle below ran on another platform and proved nothing here.
void Wayland::runsOnWayland() { QCOMPARE(QGuiApplication::platformName(), QString("wayland")); }

void Wayland::readsEditsAndSavesTheFile() {
  loadout::BlockSet blocks{};
  blocks[2] = testsupport::Block({{0, 1, 3}});
  testsupport::TempLoadFile file(1024, blocks, 7);
  QVERIFY(file.Made());
  testsupport::Editor editor;

  editor.Start(QString::fromStdString(file.Path()));
  QVERIFY(editor.Form1().windowHandle()->isExposed());
  QCOMPARE(editor.Answers().DialogsSeen(), 1);
  editor.ClickRead();
  editor.ClickPylonLabel(3);
  editor.ClickMark(MK82 - 1);
  QVERIFY(editor.Checked(MK82 - 1));
  editor.ClickSave();
  QVERIFY(editor.Answers().Boxes().empty());
  QVERIFY(editor.Form1().close());

  // The MK-82 took group 2's first free slot with three racks, and nothing else changed.
  std::vector<std::uint8_t> expected = file.Original();
  expected[Group2Start + 2 * FirstFreeSlot] = MK82;
  expected[Group2Start + 2 * FirstFreeSlot + 1] = 0;
  expected[Group2Start + 64 + FirstFreeSlot] = 3;
  QVERIFY(file.Bytes() == expected);
}

QWL_TEST_MAIN(Wayland)
#include "tst_wayland.moc"
