// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: a file named there is read at start, as Read reads it, instead of the
// start-up dialog; a file that cannot be read takes Read's way (its box, then the dialog);
// --help, --version and a wrong command line as the real program answers them.
#include <QApplication>
#include <QCheckBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <cstdio>
#include <vector>

#include "app/CommandLine.h"
#include "tests/support/BlockText.h"
#include "tests/support/Blocks.h"
#include "tests/support/Editor.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowTexts.h"

using testsupport::Block;
using testsupport::Describe;
using testsupport::Q;
using testsupport::ReadFailure;

namespace {

loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[0] = Block({{0, 1, 3}});
  blocks[2] = Block({{0, 2, 3}, {1, 42, 2}});
  blocks[4] = Block({{0, 5, 1}});
  return blocks;
}

/** the program's command line parsed, then its windows started as main() starts them */
void StartAsTheProgram(testsupport::Editor& editor, const std::vector<const char*>& arguments) {
  std::vector<const char*> argv{"quorix-weapon-loader"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  QVERIFY(line.Todo == CommandLine::Action::Edit);
  if (line.File) editor.Form1().SetStartFile(*line.File);
  editor.Form1().show();
  QVERIFY(QTest::qWaitForWindowExposed(&editor.Form1()));
}

struct Run {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

/** the real program with these arguments, where it has no display to open a window on */
Run RunProgram(const QStringList& arguments) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(QWL_EDITOR_BINARY), arguments);
  Run run;
  if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit) {
    program.kill();
    program.waitForFinished();
    return run;
  }
  run.ExitCode = program.exitCode();
  run.Out = QString::fromLocal8Bit(program.readAllStandardOutput());
  run.Err = QString::fromLocal8Bit(program.readAllStandardError());
#ifdef _WIN32
  // A Windows program ends its lines with CR LF; the texts are compared without the CR.
  run.Out.remove(u'\r');
  run.Err.remove(u'\r');
#endif
  return run;
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void fileIsReadAtStartInsteadOfTheDialog_data();
  void fileIsReadAtStartInsteadOfTheDialog();
  void unreadableFileTakesReadsWay_data();
  void unreadableFileTakesReadsWay();
  void withoutAFileTheDialogAsksAsBefore();
  void programAnswersWithoutAWindow_data();
  void programAnswersWithoutAWindow();
};

void CommandLineTest::fileIsReadAtStartInsteadOfTheDialog_data() {
  QTest::addColumn<QByteArray>("name");
  QTest::addColumn<bool>("afterDoubleDash");
  QTest::newRow("plain name") << QByteArray("quorix4.wld") << false;
  QTest::newRow("name starting with a dash, after --") << QByteArray("-x.wld") << true;
#ifndef _WIN32
  // Windows names files in UTF-16 text, so no name there is made of bytes that are no text.
  QTest::newRow("name whose bytes are no valid text") << QByteArray("load\xff.wld") << false;
#endif
}

void CommandLineTest::fileIsReadAtStartInsteadOfTheDialog() {
  QFETCH(QByteArray, name);
  QFETCH(bool, afterDoubleDash);
  testsupport::TempLoadFile source(1024, SomeBlocks(), 7);
  QVERIFY(source.Made());
  const std::string path = source.Beside(name.toStdString());
  QCOMPARE(std::rename(source.Path().c_str(), path.c_str()), 0);

  testsupport::Editor editor;
  if (afterDoubleDash)
    StartAsTheProgram(editor, {"--", path.c_str()});
  else
    StartAsTheProgram(editor, {path.c_str()});

  QVERIFY(editor.Form2().isVisible());
  QCOMPARE(editor.Answers().DialogsSeen(), 0);
  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(editor.Document().FileName(), path);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  for (int g = 0; g < loadout::GroupCount; ++g)
    QVERIFY2(!editor.Box(g + 1, 1)->isEnabled(), "the rack boxes are locked as at any start");
  QTRY_COMPARE(QApplication::activeWindow(), &editor.Form1());

  // The file is the editor's now: a change saved from the window reaches it in place.
  editor.ClickPylonLabel(5);
  editor.ClickMark(8);
  editor.ClickSave();
  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(std::rename(path.c_str(), source.Path().c_str()), 0);
  QCOMPARE(Describe(source.BlockAt(4)), QString("0:5/1 1:9/3"));
  QVERIFY2(source.OutsideBlocksUnchanged(), source.OutsideBlocksChanges().c_str());
}

void CommandLineTest::unreadableFileTakesReadsWay_data() {
  QTest::addColumn<int>("size");  // 0: no file at all
  QTest::addColumn<bool>("reasonAdded");
  QTest::newRow("missing file") << 0 << false;
  QTest::newRow("file too short for the blocks") << 500 << true;
}

void CommandLineTest::unreadableFileTakesReadsWay() {
  QFETCH(int, size);
  QFETCH(bool, reasonAdded);
  testsupport::TempLoadFile bad(size > 0 ? std::size_t(size) : 1024, SomeBlocks(), 9);
  QVERIFY(bad.Made());
  const std::string path = size > 0 ? bad.Path() : bad.Beside("missing.wld");
  testsupport::TempLoadFile good(1024, SomeBlocks(), 11);
  QVERIFY(good.Made());

  testsupport::Editor editor;
  editor.Answers().CloseBox();
  editor.Answers().ChooseFile(Q(good.Path()));
  StartAsTheProgram(editor, {path.c_str()});

  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  const testsupport::SeenBox& box = editor.Answers().Boxes().front();
  QCOMPARE(box.Caption, QString("ERROR"));
  QCOMPARE(box.Text.startsWith(ReadFailure + (reasonAdded ? "\n" : "")), true);
  if (!reasonAdded) QCOMPARE(box.Text, ReadFailure);
  QCOMPARE(editor.Answers().DialogsSeen(), 1);
  QVERIFY(editor.Answers().AllUsed());
  // As after a failed Read: the dialog's file is the name, and nothing is read yet.
  QCOMPARE(editor.Document().FileName(), good.Path());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(loadout::BlockSet{}));
  if (size > 0) QCOMPARE(bad.Bytes(), bad.Original());

  editor.ClickRead();
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
}

void CommandLineTest::withoutAFileTheDialogAsksAsBefore() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 13);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.Answers().ChooseFile(Q(file.Path()));
  StartAsTheProgram(editor, {});
  QCOMPARE(editor.Answers().DialogsSeen(), 1);
  QCOMPARE(editor.Document().FileName(), file.Path());
  QVERIFY2(!editor.Document().ReadFrom(), "start-up reads nothing");
}

void CommandLineTest::programAnswersWithoutAWindow_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("out");
  QTest::addColumn<QString>("err");
  const QString usage = "Usage: quorix-weapon-loader [FILE]\n";
  const QString help = usage +
                       "Edits the weapon load-outs in a Quorix 4.0 load data file (quorix4.wld).\n"
                       "\n"
                       "  FILE       read this load data file at start, instead of choosing one\n"
                       "  --help     print this help and exit\n"
                       "  --version  print the version and exit\n";
  const QString version = QStringLiteral("quorix-weapon-loader " QWL_VERSION "\n");
  QTest::newRow("--help") << QStringList{"--help"} << 0 << help << "";
  QTest::newRow("--help after a file") << QStringList{"a.wld", "--help"} << 0 << help << "";
  QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
  QTest::newRow("two files") << QStringList{"a.wld", "b.wld"} << 2 << ""
                             << "quorix-weapon-loader: only one file can be opened\n" + usage;
  QTest::newRow("unknown option") << QStringList{"-x"} << 2 << ""
                                  << "quorix-weapon-loader: unknown option '-x'\n" + usage;
  QTest::newRow("Qt's own option") << QStringList{"-platform", "offscreen"} << 2 << ""
                                   << "quorix-weapon-loader: unknown option '-platform'\n" + usage;
  QTest::newRow("--help after --, a file name") << QStringList{"--", "--help", "b.wld"} << 2 << ""
                                                << "quorix-weapon-loader: only one file can be "
                                                   "opened\n" +
                                                       usage;
}

// Without a display, a window could not open: these answers come before any window does.
void CommandLineTest::programAnswersWithoutAWindow() {
  QFETCH(QStringList, arguments);
  QFETCH(int, exitCode);
  QFETCH(QString, out);
  QFETCH(QString, err);
  const Run run = RunProgram(arguments);
  QCOMPARE(run.ExitCode, exitCode);
  QCOMPARE(run.Out, out);
  QCOMPARE(run.Err, err);
}

QWL_TEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
