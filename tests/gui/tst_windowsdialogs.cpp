// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' own file dialogs as the window runs them: a run with Ctrl+O, Import and Export
// leaves nothing in the registry, and Export in a folder whose path is longer than Windows'
// old limit says it cannot start there and proposes no name.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "tests/support/Blocks.h"
#include "tests/support/Editor.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowTexts.h"
#include "tests/support/WindowsRegistry.h"

using testsupport::Block;
using testsupport::Q;

namespace {

loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[1] = Block({{0, 4, 3}, {1, 5, 2}});
  return blocks;
}

// Where Qt's settings go when a program names no organisation, and where ours would go.
const QStringList OurKeys{QStringLiteral("Software\\QtProject"),
                          QStringLiteral("Software\\Unknown Organization"),
                          QStringLiteral("Software\\quorix-weapon-loader")};

QString ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<not read>");
  return QString::fromUtf8(file.readAll());
}

}  // namespace

class WindowsDialogs : public QObject {
  Q_OBJECT

 private slots:
  void aRunWithEachDialogLeavesNothingInTheRegistry();
  void exportInAFolderPastTheOldPathLimitIsSaidAndProposesNothing();
};

void WindowsDialogs::aRunWithEachDialogLeavesNothingInTheRegistry() {
  for (const QString& key : OurKeys) QVERIFY2(testsupport::RemoveUserKey(key), qPrintable(key));
  testsupport::TempLoadFile file(1024, SomeBlocks(), 5);
  QVERIFY(file.Made());
  const QString loadout = Q(file.Beside("load-out.txt"));
  const QString exported = Q(file.Beside("exported.txt"));
  {
    QFile text(loadout);
    QVERIFY(text.open(QIODevice::WriteOnly));
    QVERIFY(text.write("group 0\r\nslot 2 racks 1 05\r\n") > 0);
  }
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.Answers().ChooseFile(Q(file.Path()));
  editor.PressKey(Qt::Key_O, Qt::ControlModifier);
  editor.Answers().ChooseFile(loadout);
  editor.PressKey(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  editor.Answers().ChooseFile(exported);
  editor.PressKey(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);

  QCOMPARE(editor.Answers().DialogsSeen(), 4);
  QVERIFY(editor.Answers().AllUsed());
  QVERIFY(editor.Answers().Boxes().empty());
  QVERIFY2(ReadAll(exported).contains("\r\n  slot  2  racks   1  05 MK-82\r\n"),
           qPrintable(ReadAll(exported)));
  for (const QString& key : OurKeys) QVERIFY2(!testsupport::UserKeyExists(key), qPrintable(key));
}

// Windows' dialog builds its paths within the old limit (Wine's overflows past it): a box says
// the folder cannot be opened, and the dialog then proposes no name, so nothing goes elsewhere.
void WindowsDialogs::exportInAFolderPastTheOldPathLimitIsSaidAndProposesNothing() {
  testsupport::TempLoadFile made(1024, SomeBlocks(), 6);
  QVERIFY(made.Made());
  QString folder = QFileInfo(Q(made.Path())).absolutePath();
  while (folder.size() <= 300) folder += QStringLiteral("/Spiele für Quorix, Sammlung");
  QVERIFY(QDir().mkpath(folder));
  const QString data = folder + QStringLiteral("/quorix4.wld");
  QVERIFY(QFile::copy(Q(made.Path()), data));

  // Named on the command line: Wine's dialog code overflows on such a path typed into it too.
  testsupport::Editor editor;
  editor.Form1().SetStartFile(QDir::toNativeSeparators(data).toStdString());
  editor.Form1().show();
  QVERIFY(QTest::qWaitForWindowExposed(&editor.Form1()));
  QTRY_VERIFY(editor.Document().ReadFrom().has_value());
  QVERIFY(editor.Answers().Boxes().empty());
  editor.Answers().CloseBox();
  editor.Answers().CancelDialog();
  editor.PressKey(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);

  QCOMPARE(editor.Answers().DialogsSeen(), 1);
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QVERIFY2(editor.Answers().Boxes().front().Text.contains(QDir::toNativeSeparators(folder)),
           qPrintable(editor.Answers().Boxes().front().Text));
  QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/quorix4.txt")));
}

QWL_TEST_MAIN(WindowsDialogs)
#include "tst_windowsdialogs.moc"
