// SPDX-License-Identifier: GPL-3.0-or-later
// The file the window works on has one owner, whichever way it was named: the command line, a
// drop, or the dialog with Read. The dialog opens from it, and its Cancel leaves it, so Save
// still writes where the blocks came from, and refuses by name where they did not.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTest>

#include "tests/support/BlockText.h"
#include "tests/support/Blocks.h"
#include "tests/support/Drag.h"
#include "tests/support/Editor.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowState.h"
#include "tests/support/WindowTexts.h"
#ifdef _WIN32
#include "tests/support/WindowsDialogKeys.h"
#endif

using testsupport::Block;
using testsupport::Describe;
using testsupport::Q;

namespace {

loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[2] = Block({{0, 30, 3}, {1, 9, 2}});
  return blocks;
}

enum class Way { FileArgument, Drop, DialogAndRead };

// Reads the file the way a user names it; how many file dialogs that took.
int ReadThe(testsupport::Editor& editor, const std::string& path, Way way) {
  switch (way) {
    case Way::FileArgument:
      editor.Form1().SetStartFile(path);
      editor.Form1().show();
      if (!QTest::qWaitForWindowExposed(&editor.Form1())) qWarning("the window was not exposed");
      return 0;
    case Way::Drop:
      editor.Start(QString());
      testsupport::DropFile(editor.Form1(), path);
      return 1;
    case Way::DialogAndRead: editor.StartAndRead(Q(path)); return 1;
  }
  return 0;
}

/** Ctrl+O, with the dialog cancelled; where it opened */
QString CancelledCtrlO(testsupport::Editor& editor) {
  QString openedIn;
#ifdef _WIN32
  // Windows' own dialog names its folder nowhere a test can read; it lists the folder's files,
  // and a file of a name no other folder holds shows which one it is.
  // Windows may show it without its extension.
  const QString marker = QStringLiteral("only-here-%1").arg(QCoreApplication::applicationPid());
  const QDir folder = QFileInfo(QString::fromStdString(editor.Document().FileName())).absoluteDir();
  QFile markerFile(folder.filePath(marker + QStringLiteral(".wld")));
  if (!markerFile.open(QIODevice::WriteOnly)) return QStringLiteral("<no marker file>");
  editor.Answers().WhileNextDialogUp([&](testsupport::WindowsFileDialog& dialog) {
    const auto listed = [&] {
      return !testsupport::ListedIn(dialog.Window).filter(marker).isEmpty();
    };
    openedIn = QTest::qWaitFor(listed, 5000) ? QDir::toNativeSeparators(folder.absolutePath())
                                             : testsupport::ListedIn(dialog.Window).join(u'|');
  });
#else
  editor.Answers().WhileNextDialogUp([&openedIn](QFileDialog& dialog) {
    // As the tests' folders are named: with backslashes on Windows.
    openedIn = QDir::toNativeSeparators(dialog.directory().absolutePath());
  });
#endif
  editor.Answers().CancelDialog();
  editor.PressKey(Qt::Key_O, Qt::ControlModifier);
  return openedIn;
}

}  // namespace

class FileChoice : public QObject {
  Q_OBJECT

 private slots:
  void cancelledDialogKeepsTheFileSaveWritesTo_data();
  void cancelledDialogKeepsTheFileSaveWritesTo();
  void afterAFailedReadSaveNamesTheFileNotRead();
};

void FileChoice::cancelledDialogKeepsTheFileSaveWritesTo_data() {
  QTest::addColumn<Way>("way");
  QTest::newRow("file argument") << Way::FileArgument;
  QTest::newRow("drop") << Way::Drop;
  QTest::newRow("dialog and Read") << Way::DialogAndRead;
}

void FileChoice::cancelledDialogKeepsTheFileSaveWritesTo() {
  QFETCH(Way, way);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 3);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  const int dialogs = ReadThe(editor, file.Path(), way);
  QTRY_COMPARE(editor.Document().ReadFrom(), std::optional<std::string>(file.Path()));
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);  // weapon 05 joins group 2

  QCOMPARE(CancelledCtrlO(editor), Q(file.Directory()));
  QCOMPARE(editor.Answers().DialogsSeen(), dialogs + 1);
  editor.PressKey(Qt::Key_S, Qt::ControlModifier);

  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(Describe(file.BlockAt(2)), QString("0:30/3 1:9/2 2:5/3"));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), testsupport::PlainTitle);
}

// The failed file stays the chosen one: Save names it and writes nowhere, and the changes stay.
void FileChoice::afterAFailedReadSaveNamesTheFileNotRead() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 4);
  QVERIFY(file.Made());
  const std::string missing = file.Beside("missing.wld");
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.Answers().ChooseFile(Q(missing));
  editor.PressKey(Qt::Key_O, Qt::ControlModifier);
  editor.Answers().CloseBox();
  editor.Answers().CancelDialog();
  editor.PressKey(Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(editor.Answers().DialogsSeen(), 3);
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);

  QCOMPARE(CancelledCtrlO(editor), Q(file.Directory()));
  editor.Answers().CloseBox();
  editor.PressKey(Qt::Key_S, Qt::ControlModifier);

  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{2});
  QCOMPARE(editor.Answers().Boxes().back().Text,
           "Nothing has been read from " + Q(missing) + "\nThe load-out shown was read from " +
               Q(file.Path()) +
               ": to save it there, choose that file again with Open… (Ctrl+O), then click Save");
  QCOMPARE(file.Bytes(), file.Original());
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), testsupport::ModifiedTitle);
  QCOMPARE(Describe(editor.Document().Blocks()[2]), QString("0:30/3 1:9/2 2:5/3"));
}

QWL_TEST_MAIN(FileChoice)
#include "tst_filechoice.moc"
