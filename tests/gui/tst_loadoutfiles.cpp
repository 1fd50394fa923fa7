// SPDX-License-Identifier: GPL-3.0-or-later
// Whole load-outs as files, from the window: Export writes the text `quorix-loadout dump`
// prints, Import reads either form as `apply` does, in one undoable step, and an error changes
// nothing; a dropped load-out is imported, a dropped load data file read; every dialog starts
// in the load data file's folder.
#include <unistd.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>

#include "loadout/LoadoutText.h"
#include "tests/support/BlockText.h"
#include "tests/support/Blocks.h"
#include "tests/support/Drag.h"
#include "tests/support/Editor.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FolderContents.h"
#include "tests/support/TempDir.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowState.h"

using testsupport::Block;
using testsupport::Describe;
using testsupport::FileBytes;
using testsupport::FolderEntries;
using testsupport::StoreFile;

namespace {

loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[0] = Block({{0, 1, 3}});
  blocks[1] = Block({{0, 4, 3}, {1, 5, 2}});
  blocks[2] = Block({{0, 5, 3}, {4, -2, 255}, {9, 0, 7}, {31, 146, 1}});
  blocks[4] = Block({{3, 203, 0}});
  return blocks;
}

loadout::BlockSet OtherBlocks() {
  loadout::BlockSet blocks{};
  blocks[3] = Block({{0, 88, 1}});
  return blocks;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// What the command-line tool prints for the file.
QByteArray Dump(const std::string& path) {
  QProcess dump;
  dump.start(QWL_CLI_BINARY, {"dump", Q(path)});
  if (!dump.waitForFinished(30000) || dump.exitCode() != 0) return "dump failed";
  return dump.readAllStandardOutput();
}

void PressExport(testsupport::Editor& editor) {
  editor.PressKey(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
}
void PressImport(testsupport::Editor& editor) {
  editor.PressKey(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
}

// A load-out in the text form, the JSON form, and a file that holds a load data file.
const char* const GroupOneText = "group 1  pylons 2 8\n  slot  0  racks   2  0C AIM-9M\n";
const char* const GroupOneJson =
    R"({"format": "quorix-loadout", "version": 1, "groups": [{"group": 1, "slots": [)"
    R"({"slot": 0, "id": 12, "racks": 2}]}]})";

// A load-out as Windows' editors save it: PowerShell 5.1's ">" in UTF-16 after its byte-order
// mark, Notepad in UTF-8 after its mark, both with CRLF; ASCII only.
QByteArray Utf16(const char* text) {
  QByteArray bytes("\xff\xfe");
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '\n') bytes.append("\r\0", 2);
    bytes.append(*c).append('\0');
  }
  return bytes;
}
QByteArray WithMark(const char* text) {
  return QByteArray("\xef\xbb\xbf") + QByteArray(text).replace("\n", "\r\n");
}

// Qt's own question before the save dialog takes a name that exists. Answered from a timer of
// its own: the answerer of the dialog waits inside the dialog while the question is up.
class ReplaceQuestion : public QObject {
 public:
  /** `button` answers it ("&Yes"); `thenCancel` cancels the dialog too, as a user would */
  ReplaceQuestion(const QString& button, bool thenCancel)
      : button_(button), thenCancel_(thenCancel) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ReplaceQuestion::Poll);
    timer_.start();
  }
  int Seen() const { return seen_; }

 private:
  void Poll() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      auto* dialog = box ? qobject_cast<QFileDialog*>(box->parentWidget()) : nullptr;
      if (!dialog || !box->isVisible() || box->property("replace-answered").toBool()) continue;
      box->setProperty("replace-answered", true);
      ++seen_;
      QTimer::singleShot(0, box, [this, box, dialog] {
        if (thenCancel_) dialog->reject();
        for (QAbstractButton* button : box->buttons())
          if (button->text() == button_) QTest::mouseClick(button, Qt::LeftButton);
      });
    }
  }

  QString button_;
  bool thenCancel_;
  QTimer timer_;
  int seen_ = 0;
};

}  // namespace

class LoadoutFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void exportThenImportIntoAFreshWindowGivesTheSameBytes();
  void exportReplacesAnExistingFileOnlyWhole();
  void exportNeverWritesOverALoadDataFile_data();
  void exportNeverWritesOverALoadDataFile();
  void importErrorsLeaveTheLoadoutAsItWas_data();
  void importErrorsLeaveTheLoadoutAsItWas();
  void droppedFileIsImportedOrReadByItsContent_data();
  void droppedFileIsImportedOrReadByItsContent();
  void dialogsStartInTheLoadDataFilesFolder_data();
  void dialogsStartInTheLoadDataFilesFolder();
  void exportInAFolderLongerThanWindowsOldLimit();
  void keysClashWithNoOther();
};

// The export of an edited load-out is what dump prints once it is saved; imported into a
// window on another file, that file then holds the same blocks.
void LoadoutFilesTest::exportThenImportIntoAFreshWindowGivesTheSameBytes() {
  testsupport::TempLoadFile first(1024, SomeBlocks(), 21);
  testsupport::TempLoadFile second(1100, OtherBlocks(), 22);
  QVERIFY(first.Made() && second.Made());
  const std::string exported = first.Directory() + "/my load-out.txt";

  {
    testsupport::Editor editor;
    editor.StartAndRead(Q(first.Path()));
    editor.ClickPylonLabel(4);
    editor.ClickMark(11);
    QString proposed;
    editor.Answers().WhileNextDialogUp([&proposed](QFileDialog& dialog) {
      proposed = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
    });
    editor.Answers().ChooseFile(Q(exported));
    PressExport(editor);
    QVERIFY(editor.Answers().AllUsed());
    QCOMPARE(proposed, QString("quorix4.txt"));
    QVERIFY(editor.Answers().Boxes().empty());
    editor.ClickSave();
    QCOMPARE(Text(FileBytes(exported)), Dump(first.Path()).toStdString());
    QCOMPARE(Describe(first.BlockAt(3)), QString("0:12/3"));
  }

  testsupport::Editor fresh;
  fresh.StartAndRead(Q(second.Path()));
  // The other file holds none of the odd ids the first one has: they are asked about, and taken.
  fresh.Answers().ChooseFile(Q(exported));
  fresh.Answers().PressButton("&Yes");
  PressImport(fresh);
  QVERIFY(fresh.Answers().AllUsed());
  QCOMPARE(fresh.Answers().Boxes().size(), std::size_t{1});
  QVERIFY(fresh.Answers().Boxes().front().Text.startsWith("The load-out in "));
  QCOMPARE(Describe(fresh.Document().Blocks()), Describe(first.Blocks()));
  QCOMPARE(testsupport::ShownTitle(fresh.Form1()), QString("Quorix 4.0 - Weapon Loader*"));
  const std::string again = second.Directory() + "/again.txt";
  fresh.Answers().ChooseFile(Q(again));
  PressExport(fresh);
  QVERIFY(fresh.Answers().AllUsed());
  QCOMPARE(FileBytes(again), FileBytes(exported));
  // The shown group follows, as after any edit that changes blocks wholesale.
  fresh.ClickPylonLabel(2);
  QVERIFY(fresh.Checked(3) && fresh.Checked(4));
  fresh.ClickSave();
  QCOMPARE(fresh.Answers().Boxes().size(), std::size_t{1});  // the question about the odd ids
  QCOMPARE(second.Blocks(), first.Blocks());
  QVERIFY2(second.OutsideBlocksUnchanged(), second.OutsideBlocksChanges().c_str());

  // One step: one undo brings back all the groups the import replaced.
  fresh.PressKey(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Describe(fresh.Document().Blocks()), Describe(OtherBlocks()));
  QVERIFY(!fresh.Document().CanUndo());
}

// Replacing asks first; a write that fails leaves the old file whole and says why.
void LoadoutFilesTest::exportReplacesAnExistingFileOnlyWhole() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 23);
  QVERIFY(file.Made());
  const std::string target = file.Directory() + "/quorix4.txt";
  const std::string old = "group 3  pylons 4 6\n";
  QVERIFY(StoreFile(target, old));
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));

  {
    ReplaceQuestion no("&No", true);
    editor.Answers().ChooseFile(Q(target));
    PressExport(editor);
    QTRY_VERIFY(editor.Answers().AllUsed());
    QCOMPARE(no.Seen(), 1);
  }
  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(Text(FileBytes(target)), old);

  {
    ReplaceQuestion yes("&Yes", false);
    testsupport::FileSizeLimit limit(10);
    QVERIFY(limit.Set());
    editor.Answers().ChooseFile(Q(target));
    PressExport(editor);
    QTRY_VERIFY(editor.Answers().AllUsed());
    QCOMPARE(yes.Seen(), 1);
  }
  const std::string text = loadout::LoadoutText(loadout::GroupsOf(SomeBlocks()));
  testsupport::VerifyOnlyBox(editor.Answers(), "ERROR",
                             "Error writing file " + Q(target) +
                                 "\nthe file-size limit (10 bytes) is below the text (" +
                                 QString::number(text.size()) + " bytes)");
  QCOMPARE(Text(FileBytes(target)), old);
  const std::vector<std::string> files{"quorix4.txt", "quorix4.wld"};
  QCOMPARE(FolderEntries(file.Directory()), files);

  ReplaceQuestion yes("&Yes", false);
  editor.Answers().ChooseFile(Q(target));
  PressExport(editor);
  QTRY_VERIFY(editor.Answers().AllUsed());
  QCOMPARE(yes.Seen(), 1);
  QCOMPARE(Text(FileBytes(target)), text);
}

void LoadoutFilesTest::exportNeverWritesOverALoadDataFile_data() {
  QTest::addColumn<QString>("target");   // "open", "backup", "other", "dangling"
  QTest::addColumn<QString>("message");  // after the target's path
  const QString loadData = " is a load data file: a load-out is never written over one";
  QTest::newRow("the open file") << "open" << loadData;
  QTest::newRow("its backup") << "backup" << loadData;
  QTest::newRow("another load data file") << "other" << loadData;
  QTest::newRow("a link to nothing")
      << "dangling"
      << " is a symbolic link to nothing: choose the file itself or another name";
}

// Whatever Qt's own replace question was answered, text never lands on a load data file.
void LoadoutFilesTest::exportNeverWritesOverALoadDataFile() {
  QFETCH(QString, target);
  QFETCH(QString, message);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 24);
  testsupport::TempLoadFile other(1280, OtherBlocks(), 25);
  QVERIFY(file.Made() && other.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.ClickPylonLabel(4);
  editor.ClickMark(11);
  editor.ClickSave();  // the backup now exists
  QVERIFY(editor.Answers().Boxes().empty());
  const std::vector<std::uint8_t> saved = file.Bytes();
  std::string path = file.Path();
  if (target == "backup") path = file.Path() + ".bak";
  if (target == "other") path = other.Path();
  if (target == "dangling") {
    path = file.Directory() + "/gone.txt";
    QCOMPARE(::symlink("nowhere.txt", path.c_str()), 0);
  }
  const std::vector<std::uint8_t> before = FileBytes(path);

  {
    ReplaceQuestion yes("&Yes", false);
    editor.Answers().ChooseFile(Q(path));
    PressExport(editor);
    QTRY_VERIFY(editor.Answers().AllUsed());
  }

  testsupport::VerifyOnlyBox(editor.Answers(), "ERROR", Q(path) + message);
  QCOMPARE(FileBytes(path), before);
  QCOMPARE(file.Bytes(), saved);
  QCOMPARE(FileBytes(file.Path() + ".bak"), file.Original());
  QCOMPARE(other.Bytes(), other.Original());
}

void LoadoutFilesTest::importErrorsLeaveTheLoadoutAsItWas_data() {
  QTest::addColumn<QByteArray>("content");  // empty: the file is missing
  QTest::addColumn<QString>("reason");      // what the box says after "Cannot import PATH\n"
  QTest::newRow("a weapon nobody knows, in the text form")
      << QByteArray("group 1  pylons 2 8\n  slot  0  racks   2  XX-99\n") << "Line 2, column 23: ";
  QTest::newRow("a JSON load-out cut short")
      << QByteArray(R"({"format": "quorix-loadout", )") << "Line 1, column ";
  QTest::newRow("a load data file") << QByteArray("\x01\x00\x03", 3) << "Line 1, column 1: ";
  QTest::newRow("no such file") << QByteArray() << "No such file or directory";
  QTest::newRow("more than 1 MiB") << QByteArray(GroupOneText) + QByteArray((1 << 20), '#')
                                   << "too large for a load-out (more than 1 MiB)";
}

void LoadoutFilesTest::importErrorsLeaveTheLoadoutAsItWas() {
  QFETCH(QByteArray, content);
  QFETCH(QString, reason);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 24);
  QVERIFY(file.Made());
  const std::string path = file.Directory() + "/bad.txt";
  if (!content.isEmpty()) QVERIFY(StoreFile(path, content.toStdString()));
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.ClickPylonLabel(2);
  editor.ClickMark(20);
  const loadout::BlockSet edited = editor.Document().Blocks();

  editor.Answers().ChooseFile(Q(path));
  PressImport(editor);
  QTRY_VERIFY(editor.Answers().AllUsed());
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  const testsupport::SeenBox& box = editor.Answers().Boxes().front();
  QCOMPARE(box.Caption, QString("ERROR"));
  const QString expected = "Cannot import " + Q(path) + "\n" + reason;
  QVERIFY2(box.Text.startsWith(expected), qPrintable(box.Text));
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(edited));
  QVERIFY(editor.Document().UndoStep() == loadout::StepKind::AddWeapon);
  QCOMPARE(file.Bytes(), file.Original());
}

void LoadoutFilesTest::droppedFileIsImportedOrReadByItsContent_data() {
  QTest::addColumn<QByteArray>("content");  // empty: a load data file holding OtherBlocks()
  QTest::addColumn<QString>("name");
  QTest::newRow("a load-out in the text form") << QByteArray(GroupOneText) << "preset.txt";
  QTest::newRow("a load-out in the JSON form, named like a load data file")
      << QByteArray(GroupOneJson) << "preset.wld";
  QTest::newRow("a load data file named like a load-out") << QByteArray() << "other.txt";
  QTest::newRow("a load-out in UTF-16") << Utf16(GroupOneText) << "preset.txt";
  QTest::newRow("a load-out in UTF-8 with its mark") << WithMark(GroupOneText) << "preset.txt";
}

// A load-out replaces the groups it names, asking nothing, since undo takes it back; the file
// that Save writes to stays. A load data file is read, asking first about unsaved changes.
void LoadoutFilesTest::droppedFileIsImportedOrReadByItsContent() {
  QFETCH(QByteArray, content);
  QFETCH(QString, name);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 25);
  testsupport::TempLoadFile other(1024, OtherBlocks(), 26);
  QVERIFY(file.Made() && other.Made());
  const std::string path = other.Directory() + "/" + name.toStdString();
  if (content.isEmpty())
    QCOMPARE(std::rename(other.Path().c_str(), path.c_str()), 0);
  else
    QVERIFY(StoreFile(path, content.toStdString()));
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.ClickPylonLabel(3);
  editor.ClickMark(20);
  const loadout::BlockSet edited = editor.Document().Blocks();

  editor.Answers().PressButton("&Discard");
  QMimeData data;
  data.setUrls({testsupport::FileUrl(path)});
  const testsupport::DragAnswer answer =
      testsupport::DragAndDrop(editor.Form1(), data, QPoint(380, 60));
  QVERIFY(answer.DropAccepted);
  QTest::qWait(20);

  if (content.isEmpty()) {
    QVERIFY(editor.Answers().AllUsed());
    QCOMPARE(editor.Document().FileName(), path);
    QCOMPARE(Describe(editor.Document().Blocks()), Describe(OtherBlocks()));
    return;
  }
  QVERIFY2(!editor.Answers().AllUsed(), "an import asks nothing");
  QVERIFY(editor.Answers().Boxes().empty());
  editor.Answers().Clear();
  QCOMPARE(editor.Document().FileName(), file.Path());
  loadout::BlockSet expected = edited;
  expected[1] = Block({{0, 12, 2}});
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(expected));
  QVERIFY(editor.Document().UndoStep() == loadout::StepKind::ImportLoadout);
  editor.ClickSave();
  QCOMPARE(file.Blocks(), expected);
}

void LoadoutFilesTest::dialogsStartInTheLoadDataFilesFolder_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Open, Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier);
  QTest::newRow("Import, Ctrl+Shift+I")
      << int(Qt::Key_I) << int(Qt::ControlModifier | Qt::ShiftModifier);
  QTest::newRow("Export, Ctrl+Shift+E")
      << int(Qt::Key_E) << int(Qt::ControlModifier | Qt::ShiftModifier);
}

// Wherever the program was started from: the load data file named on the command line lies
// elsewhere.
void LoadoutFilesTest::dialogsStartInTheLoadDataFilesFolder() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 27);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.Form1().SetStartFile(file.Path());
  editor.Form1().show();
  QVERIFY(QTest::qWaitForWindowExposed(&editor.Form1()));
  QVERIFY(QDir::currentPath() != Q(file.Directory()));

  QString folder;
  editor.Answers().WhileNextDialogUp(
      [&folder](QFileDialog& dialog) { folder = dialog.directory().absolutePath(); });
  editor.Answers().CancelDialog();
  editor.PressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QTRY_COMPARE(editor.Answers().DialogsSeen(), 1);
  QCOMPARE(folder, QDir(Q(file.Directory())).absolutePath());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
}

// A game's folder as players name theirs, nested past the 260 characters Windows once allowed:
// the dialog starts in it, the text goes into it, and the notice needs no folder's name.
void LoadoutFilesTest::exportInAFolderLongerThanWindowsOldLimit() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 28);
  QVERIFY(file.Made());
  QString folder = Q(file.Directory());
  while (folder.size() <= 300) folder += QString("/Spiele fuer Quorix 4.0, die Beladungen");
  QVERIFY(QDir().mkpath(folder));
  const QString loadData = folder + "/quorix4.wld";
  QVERIFY(QFile::copy(Q(file.Path()), loadData));
  testsupport::Editor editor;
  editor.StartAndRead(loadData);

  QString start;
  editor.Answers().WhileNextDialogUp(
      [&start](QFileDialog& dialog) { start = dialog.directory().absolutePath(); });
  editor.Answers().ChooseFile(folder + "/quorix4.txt");
  PressExport(editor);
  QVERIFY(editor.Answers().AllUsed());
  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(start, folder);
  QCOMPARE(Text(FileBytes((folder + "/quorix4.txt").toStdString())),
           Dump(loadData.toStdString()).toStdString());
  auto* notice = editor.Form1().findChild<QLabel*>("Notice");
  QVERIFY(notice);
  QCOMPARE(notice->text(), QString("Exported the load-out to quorix4.txt"));
}

// None of the keys Qt gives a standard meaning on this desktop, and no other key of the window.
void LoadoutFilesTest::keysClashWithNoOther() {
  testsupport::Editor editor;
  QList<QKeySequence> others;
  for (const QShortcut* shortcut : editor.Form1().findChildren<QShortcut*>())
    others << shortcut->key();
  QList<QKeySequence> ours;
  for (const QAction* action : editor.Form1().actions()) {
    if (action->text().endsWith("load-out…"))
      ours << action->shortcuts();
    else
      others << action->shortcuts();
  }
  const QList<QKeySequence> wanted{QKeySequence("Ctrl+Shift+I"), QKeySequence("Ctrl+Shift+E")};
  QCOMPARE(ours, wanted);
  for (int standard = QKeySequence::HelpContents; standard <= QKeySequence::Cancel; ++standard)
    others << QKeySequence::keyBindings(QKeySequence::StandardKey(standard));
  for (const QKeySequence& key : ours) QVERIFY2(!others.contains(key), qPrintable(key.toString()));
}

QWL_TEST_MAIN(LoadoutFilesTest)
#include "tst_loadoutfiles.moc"
