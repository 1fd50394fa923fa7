// SPDX-License-Identifier: GPL-3.0-or-later
// Dropping onto the main window, with the drag events the platform sends to its window:
// one local file is read as if chosen in the dialog and read with Read; anything else is
// refused while it is dragged, so the cursor says so, and changes nothing when dropped.
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QWindow>
#include <cstdio>

#include "tests/support/BlockText.h"
#include "tests/support/Blocks.h"
#include "tests/support/Drag.h"
#include "tests/support/Editor.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowTexts.h"
#include "ui/CheckListBox.h"

using testsupport::Block;
using testsupport::Describe;
using testsupport::DragAndDrop;
using testsupport::DragAnswer;
using testsupport::FileUrl;
using testsupport::Q;
using testsupport::ReadFailure;

namespace {

loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[1] = Block({{0, 30, 3}, {1, 9, 2}});
  blocks[3] = Block({{0, 88, 1}});
  return blocks;
}

}  // namespace

class DropTest : public QObject {
  Q_OBJECT

 private slots:
  void droppedFileIsRead_data();
  void droppedFileIsRead();
  void droppedFileAsksBeforeLosingChanges_data();
  void droppedFileAsksBeforeLosingChanges();
  void unreadableDroppedFileTakesReadsWay_data();
  void unreadableDroppedFileTakesReadsWay();
  void anythingElseIsRefused_data();
  void anythingElseIsRefused();
};

void DropTest::droppedFileIsRead_data() {
  QTest::addColumn<QByteArray>("name");
  QTest::addColumn<QPoint>("point");
  QTest::newRow("onto the aircraft") << QByteArray("quorix4.wld") << QPoint(380, 60);
  QTest::newRow("onto the weapon list") << QByteArray("quorix4.wld") << QPoint(60, 100);
  QTest::newRow("name with a space, onto a button")
      << QByteArray("my load.WLD") << QPoint(200, 228);
#ifndef _WIN32
  // Windows names files in UTF-16 text, so no name there is made of bytes that are no text.
  QTest::newRow("name whose bytes are no valid text")
      << QByteArray("load\xff.wld") << QPoint(380, 60);
#endif
}

void DropTest::droppedFileIsRead() {
  QFETCH(QByteArray, name);
  QFETCH(QPoint, point);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 5);
  QVERIFY(file.Made());
  const std::string path = file.Beside(name.toStdString());
  QCOMPARE(std::rename(file.Path().c_str(), path.c_str()), 0);
  testsupport::TempLoadFile first(1024, {}, 6);
  QVERIFY(first.Made());

  testsupport::Editor editor;
  editor.StartAndRead(Q(first.Path()));
  editor.ClickPylonLabel(2);
  QMimeData data;
  data.setUrls({FileUrl(path)});
  const DragAnswer answer = DragAndDrop(editor.Form1(), data, point);
  QVERIFY(answer.EnterAccepted);
  QVERIFY(answer.MoveAccepted);
  QVERIFY(answer.DropAccepted);
  QCOMPARE(answer.DropAction, Qt::CopyAction);

  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(editor.Answers().DialogsSeen(), 1);
  QCOMPARE(editor.Document().FileName(), path);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  // As after Read: the list shows the new data at the next pylon click, and Save writes there.
  QVERIFY(!editor.Checked(29));
  editor.ClickPylonLabel(8);
  QVERIFY(editor.Checked(29));
  editor.ClickMark(29);
  editor.ClickSave();
  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(std::rename(path.c_str(), file.Path().c_str()), 0);
  QCOMPARE(Describe(file.BlockAt(1)), QString("1:9/2"));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
  QCOMPARE(first.Bytes(), first.Original());
}

void DropTest::droppedFileAsksBeforeLosingChanges_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<bool>("saved");
  QTest::addColumn<bool>("read");
  QTest::newRow("Save, then read") << "&Save" << true << true;
  QTest::newRow("Discard, then read") << "&Discard" << false << true;
  QTest::newRow("Cancel: nothing read") << "Cancel" << false << false;
}

// As Read asks before it would lose changes, so does a drop: about the file the changes
// belong to, not the dropped one.
void DropTest::droppedFileAsksBeforeLosingChanges() {
  QFETCH(QString, button);
  QFETCH(bool, saved);
  QFETCH(bool, read);
  testsupport::TempLoadFile first(1024, {}, 11);
  testsupport::TempLoadFile dropped(1024, SomeBlocks(), 12);
  QVERIFY(first.Made() && dropped.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(first.Path()));
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
  const loadout::BlockSet edited = editor.Document().Blocks();

  editor.Answers().PressButton(button);
  QMimeData data;
  data.setUrls({FileUrl(dropped.Path())});
  DragAndDrop(editor.Form1(), data, QPoint(380, 60));
  QTRY_VERIFY(editor.Answers().AllUsed());
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(editor.Answers().Boxes().front().Text,
           "The load-out has changes that are not saved.\nChanges in 1 group: pylons 3 and 7\n"
           "Save them to " +
               Q(first.Path()) + " before reading?");

  QCOMPARE(Describe(first.BlockAt(2)), saved ? QString("0:5/3") : QString());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(read ? SomeBlocks() : edited));
  QCOMPARE(dropped.Bytes(), dropped.Original());
  // A cancelled drop changes nothing, not even the file that Save writes to.
  QCOMPARE(editor.Document().FileName(), read ? dropped.Path() : first.Path());
}

void DropTest::unreadableDroppedFileTakesReadsWay_data() {
  QTest::addColumn<int>("size");  // 0: the file is gone by the time it is dropped
  QTest::newRow("file too short for the blocks") << 500;
  QTest::newRow("file gone") << 0;
}

void DropTest::unreadableDroppedFileTakesReadsWay() {
  QFETCH(int, size);
  testsupport::TempLoadFile good(1024, SomeBlocks(), 8);
  QVERIFY(good.Made());
  testsupport::TempLoadFile bad(size > 0 ? std::size_t(size) : 1024, {}, 9);
  QVERIFY(bad.Made());
  const std::string path = size > 0 ? bad.Path() : bad.Beside("gone.wld");

  testsupport::Editor editor;
  editor.StartAndRead(Q(good.Path()));
  editor.Answers().CloseBox();
  editor.Answers().CancelDialog();
  QMimeData data;
  data.setUrls({FileUrl(path)});
  DragAndDrop(editor.Form1(), data, QPoint(380, 60));

  QTRY_COMPARE(editor.Answers().DialogsSeen(), 2);
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(editor.Answers().Boxes().front().Caption, QString("ERROR"));
  QVERIFY2(editor.Answers().Boxes().front().Text.startsWith(ReadFailure),
           qPrintable(editor.Answers().Boxes().front().Text));
  // As after any failed Read, the dialog's Cancel leaves the name the dropped file's, and the
  // blocks in memory stay.
  QCOMPARE(editor.Document().FileName(), path);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  if (size > 0) QCOMPARE(bad.Bytes(), bad.Original());
}

void DropTest::anythingElseIsRefused_data() {
  QTest::addColumn<QList<QUrl>>("urls");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("actions");
  const QUrl local = FileUrl("/tmp/quorix4.wld");
  const int copyOrMove = Qt::CopyAction | Qt::MoveAction;
  QTest::newRow("two local files")
      << QList<QUrl>{local, FileUrl("/tmp/other.wld")} << "" << copyOrMove;
  QTest::newRow("a web address") << QList<QUrl>{QUrl("https://example.org/quorix4.wld")} << ""
                                 << copyOrMove;
#ifndef _WIN32
  // Windows names such a file itself (\\elsewhere\quorix4.wld), so it is taken there.
  QTest::newRow("a file on another host")
      << QList<QUrl>{QUrl("file://elsewhere/quorix4.wld")} << "" << copyOrMove;
#endif
  QTest::newRow("text naming a file") << QList<QUrl>{} << "/tmp/quorix4.wld" << copyOrMove;
  QTest::newRow("a file its source only lets move")
      << QList<QUrl>{local} << "" << int(Qt::MoveAction);
}

void DropTest::anythingElseIsRefused() {
  QFETCH(QList<QUrl>, urls);
  QFETCH(QString, text);
  QFETCH(int, actions);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 10);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  QMimeData data;
  if (!urls.isEmpty()) data.setUrls(urls);
  if (!text.isEmpty()) data.setText(text);
  const DragAnswer answer =
      DragAndDrop(editor.Form1(), data, QPoint(380, 60), Qt::DropActions(actions));
  QVERIFY2(!answer.EnterAccepted, "the cursor shows the drop is refused");
  QVERIFY2(!answer.MoveAccepted, "the cursor shows the drop is refused");
  QVERIFY(!answer.DropAccepted);
  QTest::qWait(20);
  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(editor.Answers().DialogsSeen(), 1);
  QCOMPARE(editor.Document().FileName(), file.Path());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
}

QWL_TEST_MAIN(DropTest)
#include "tst_drop.moc"
