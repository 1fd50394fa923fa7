// SPDX-License-Identifier: GPL-3.0-or-later
// Read, Update and Save from the buttons: what reaches the file, what stays in memory, and
// what the user is told when the file cannot be read or written.
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tests/support/BlockText.h"
#include "tests/support/Editor.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FolderContents.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowState.h"
#include "tests/support/WindowTexts.h"
#include "ui/CheckListBox.h"
#include "ui/Label.h"
#include "ui/Notice.h"

using testsupport::Block;
using testsupport::Describe;
using testsupport::Q;
using testsupport::ReadFailure;

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[0] = Block({{0, 1, 3}, {3, 0, 9}});
  blocks[1] = Block({{0, 30, 3}, {1, 9, 2}, {2, 0, 7}});
  blocks[2] = Block({{0, 2, 3}, {1, 42, 2}});
  blocks[3] = Block({{1, 88, 1}, {4, 0, 5}});
  blocks[4] = Block({{0, 5, 1}});
  return blocks;
}

// Checks that the only box seen so far is an "ERROR" box with this text, as the program shows it.
void VerifyErrorBox(testsupport::Editor& editor, const QString& text) {
  testsupport::VerifyOnlyBox(editor.Answers(), "ERROR", text);
}

QString NothingRead(const std::string& path) {
  return "Nothing has been read from " + Q(path) + "\nClick Read before Save";
}

// The refusal after a failed Read of `path`, while the window shows what `readFrom` held.
QString NothingReadShowingAnother(const std::string& path, const std::string& readFrom) {
  return "Nothing has been read from " + Q(path) + "\nThe load-out shown was read from " +
         Q(readFrom) +
         ": to save it there, choose that file again with Open… (Ctrl+O), then click Save";
}

QString WriteFailure(const std::string& path, int error) {
  return "Error writing file " + Q(path) + "\n" + SystemReason(error);
}

// Takes write access to the file away for this process. Root passes over file modes, so as
// root the file-system user becomes "nobody" for the time being (per thread; the handlers
// run on this one).
class WriteAccessTaken {
 public:
  explicit WriteAccessTaken(const testsupport::TempLoadFile& file) : file_(file) {
    ::chmod(file_.Directory().c_str(), 0755);
    ::chmod(file_.Path().c_str(), 0444);
    if (::geteuid() == 0) {
      ::setfsuid(Nobody);
      asNobody_ = ::setfsuid(static_cast<uid_t>(-1)) == Nobody;
    }
  }
  ~WriteAccessTaken() { Restore(); }

  /** true when opening the file for writing really fails */
  bool Taken() const {
    const int fd = ::open(file_.Path().c_str(), O_RDWR);
    if (fd >= 0) ::close(fd);
    return fd < 0 && errno == EACCES;
  }

  void Restore() {
    if (asNobody_) ::setfsuid(0);
    asNobody_ = false;
    ::chmod(file_.Path().c_str(), 0644);
  }

 private:
  static constexpr uid_t Nobody = 65534;
  const testsupport::TempLoadFile& file_;
  bool asNobody_ = false;
};

ino_t Inode(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

bool Exists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

// Checks weapon 5 on group 2 and lowers its racks to 2, so memory differs from the file.
void Edit(testsupport::Editor& editor) {
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
  editor.ClickBox(3, 3);
  editor.ClickUpdate();
}

loadout::BlockSet EditedBlocks() {
  loadout::BlockSet blocks = SomeBlocks();
  blocks[2] = Block({{0, 2, 3}, {1, 42, 2}, {2, 5, 2}});
  return blocks;
}

}  // namespace

class Commands : public QObject {
  Q_OBJECT

 private slots:
  void readFailureShowsBoxThenDialog_data();
  void readFailureShowsBoxThenDialog();
  void retryDialogAfterEveryFailedRead_data();
  void retryDialogAfterEveryFailedRead();
  void shortFileIsRefused();
  void readOnlyFileOpensForReading();
  void refusedBackupShowsItsSizeInSixtyFourBits();
  void readKeepsTheView();
  void saveWritesInPlace();
  void readThenSaveLeavesTheFileAsItWas();
  void saveReportsDeletedFile();
  void saveReportsWriteFailure();
  void readRefusesATextFile();
  void saveWritesByAnyNameOfTheFile_data();
  void saveWritesByAnyNameOfTheFile();
  void saveAsksAboutAFileReplacedByARename();
  void saveRefusedUntilTheChosenFileIsRead_data();
  void saveRefusedUntilTheChosenFileIsRead();
  void updateWithNothingSelectedDoesNothing();
  void updateChangesOnlyTheCurrentGroup();
};

// ---------------------------------------------------------------- Read

void Commands::readFailureShowsBoxThenDialog_data() {
  QTest::addColumn<QString>("name");  // in the test's folder; empty: the start dialog is cancelled
  QTest::newRow("start dialog cancelled") << "";
  QTest::newRow("missing file") << "missing.wld";
  QTest::newRow("a pipe") << "pipe.wld";
}

void Commands::readFailureShowsBoxThenDialog() {
  QFETCH(QString, name);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 3);
  QVERIFY(file.Made());
  testsupport::TempDir other;
  const std::string path = name.isEmpty() ? std::string() : other.File(name.toStdString());
  if (name == "pipe.wld") QCOMPARE(::mkfifo(path.c_str(), 0644), 0);
  testsupport::Editor editor;
  editor.Start(Q(path));
  QCOMPARE(editor.Document().FileName(), path);

  editor.Answers().CloseBox();
  editor.Answers().ChooseFile(Q(file.Path()));
  editor.ClickRead();

  VerifyErrorBox(editor, ReadFailure);
  QCOMPARE(editor.Answers().DialogsSeen(), 2);
  QCOMPARE(editor.Document().FileName(), file.Path());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(loadout::BlockSet{}));

  editor.ClickRead();
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
}

void Commands::retryDialogAfterEveryFailedRead_data() {
  QTest::addColumn<QString>("meanwhile");  // what the user does while the error box is up
  QTest::newRow("nothing") << "";
  QTest::newRow("file mended, Read clicked") << "mend";
  QTest::newRow("Read clicked") << "read";
}

// The box is modal: Read clicked while it is up does nothing, so the dialog that asks for the
// file again comes once the box is closed, whatever was done meanwhile.
void Commands::retryDialogAfterEveryFailedRead() {
  QFETCH(QString, meanwhile);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 4);
  QVERIFY(file.Made());
  QCOMPARE(::truncate(file.Path().c_str(), 500), 0);
  testsupport::Editor editor;
  editor.Start(Q(file.Path()));

  editor.Answers().CloseBox([&] {
    if (meanwhile == "mend" && !file.WriteBlocks(SomeBlocks())) return;
    if (!meanwhile.isEmpty()) editor.ClickRead();
  });
  editor.ClickRead();

  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(editor.Answers().DialogsSeen(), 2);  // the start dialog and the one asking again
  QVERIFY(editor.Answers().AllUsed());
  QCOMPARE(editor.Document().FileName(), file.Path());
  QVERIFY(!editor.Document().MaySave());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(loadout::BlockSet{}));
}

void Commands::shortFileIsRefused() {
  // The first block fits into the short file, yet nothing of it may be taken.
  testsupport::TempLoadFile shortFile(500, SomeBlocks(), 5);
  testsupport::TempLoadFile file(1024, EditedBlocks(), 6);
  QVERIFY(shortFile.Made() && file.Made());
  testsupport::Editor editor;
  editor.Start(Q(shortFile.Path()));

  editor.Answers().CloseBox();
  editor.Answers().ChooseFile(Q(file.Path()));
  editor.ClickRead();

  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  const QString text = editor.Answers().Boxes().front().Text;
  QVERIFY2(text.startsWith(ReadFailure + "\n"), qPrintable(text));
  const QString reason = text.mid(ReadFailure.size() + 1);
  QVERIFY2(reason.contains("500") && reason.contains("898"), qPrintable(reason));
  QCOMPARE(editor.Answers().DialogsSeen(), 2);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(loadout::BlockSet{}));
  QVERIFY(shortFile.Bytes() == shortFile.Original());

  editor.ClickRead();
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(EditedBlocks()));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
}

// A file that can be read but not written opens for reading: Read shows its blocks and says it
// is read-only, edits work, and Save refuses with the read-only message and keeps them, until
// the file is writable again.
void Commands::readOnlyFileOpensForReading() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 8);
  QVERIFY(file.Made());
  WriteAccessTaken readOnly(file);
  if (!readOnly.Taken()) QSKIP("cannot take write access to a file away from this process");
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));

  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), testsupport::PlainTitle + " (read-only)");
  const auto* notice = editor.Form1().findChild<ui::Notice*>("Notice");
  QVERIFY(notice != nullptr && notice->isVisible());
  const QString name = Q(std::filesystem::path(file.Path()).filename().string());
  QCOMPARE(notice->text(), "Read " + name + ": 5 groups hold weapons\n" + name +
                               " is read-only: the load-out can be changed here, but Save "
                               "cannot write it");
  editor.ClickPylonLabel(3);
  QCOMPARE(testsupport::MarkedIndexes(editor), (QList<int>{1, 41}));

  Edit(editor);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(EditedBlocks()));
  editor.ClickSave();

  // Its mode says why, as root too.
  VerifyErrorBox(editor,
                 Q(file.Path()) + " is read-only (mode 0444): make it writable to save into it");
  QVERIFY(file.Bytes() == file.Original());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(EditedBlocks()));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), testsupport::PlainTitle + " (read-only)*");

  readOnly.Restore();
  editor.Answers().Clear();
  editor.ClickSave();
  QVERIFY(editor.Answers().Boxes().empty());
  for (int g = 0; g < loadout::GroupCount; ++g)
    QCOMPARE(Describe(file.BlockAt(g)), Describe(EditedBlocks()[std::size_t(g)]));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), testsupport::PlainTitle);
}

// A FILE.bak that is no backup, over 4 GiB: the refusal gives its size as the file system
// does, not cut to 32 bits ("10 bytes").
void Commands::refusedBackupShowsItsSizeInSixtyFourBits() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 8);
  QVERIFY(file.Made());
  const std::string backup = file.Path() + ".bak";
  std::string notes;
  while (notes.size() < 2000) notes += "notes, not a load data file\n";
  QVERIFY(testsupport::StoreFile(backup, notes));
  constexpr off_t Size = off_t{4294967306};
  if (::truncate(backup.c_str(), Size) != 0) QSKIP("no room for a sparse file of 4 GiB here");
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  Edit(editor);

  editor.ClickSave();

  VerifyErrorBox(editor, Q(backup) +
                             " is not a backup of a load data file (4294967306 bytes): move it "
                             "away and save again to make a new one");
  QVERIFY(file.Bytes() == file.Original());
  QVERIFY(editor.Document().HasUnsavedChanges());
}

void Commands::readKeepsTheView() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 9);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.ClickPylonLabel(2);
  editor.ClickText(29);
  editor.ClickBox(2, 2);
  const QList<int> marks = testsupport::MarkedIndexes(editor);
  const QStringList checked = testsupport::CheckedBoxes(editor);
  const QStringList enabled = testsupport::EnabledBoxes(editor);
  const QString label10 = editor.Label10()->text();

  loadout::BlockSet changed{};
  changed[1] = Block({{4, 150, 1}});
  QVERIFY(file.WriteBlocks(changed));
  editor.ClickRead();

  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(changed));
  QCOMPARE(testsupport::MarkedIndexes(editor), marks);
  // The boxes alone show the file read: the selected weapon is loaded nowhere in it.
  QVERIFY(!checked.isEmpty());
  QCOMPARE(testsupport::CheckedBoxes(editor), QStringList());
  QCOMPARE(testsupport::EnabledBoxes(editor), enabled);
  QCOMPARE(editor.Label10()->text(), label10);
  QCOMPARE(editor.Form1().View().CurrentGroup, 1);
  QCOMPARE(editor.List()->ItemIndex(), 29);
  // Until a label is clicked the old marks stand, and a click on a marked entry asserts it.
  editor.ClickText(29);
  QCOMPARE(Describe(editor.Document().Blocks()[1]), QString("0:30/3 4:150/1"));
  editor.ClickPylonLabel(8);
  QCOMPARE(testsupport::MarkedIndexes(editor), QList<int>({29, 149}));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
}

// ---------------------------------------------------------------- Save

void Commands::saveWritesInPlace() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 10);
  QVERIFY(file.Made());
  const ino_t inode = Inode(file.Path());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  Edit(editor);

  editor.ClickSave();

  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(Inode(file.Path()), inode);
  for (int g = 0; g < loadout::GroupCount; ++g)
    QCOMPARE(Describe(file.BlockAt(g)), Describe(EditedBlocks()[std::size_t(g)]));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());

  editor.ClickMark(4);  // memory moves on; Read, the change discarded, brings back what was saved
  editor.Answers().PressButton("&Discard");
  editor.ClickRead();
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(EditedBlocks()));
}

void Commands::readThenSaveLeavesTheFileAsItWas() {
  // Ids over the whole 16-bit range and any rack byte, as a damaged or foreign file has them.
  testsupport::TempLoadFile file(1200, testsupport::RandomBlocks(77), 11);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  for (int pylon = 1; pylon <= 9; ++pylon) editor.ClickPylonLabel(pylon);

  editor.ClickSave();

  QVERIFY(editor.Answers().Boxes().empty());
  QVERIFY(file.Bytes() == file.Original());
}

void Commands::saveReportsDeletedFile() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 12);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  Edit(editor);
  // Held open, the deleted file keeps its inode, so the one put back below is surely another.
  const int held = ::open(file.Path().c_str(), O_RDONLY | O_CLOEXEC);
  QVERIFY(held >= 0);
  QCOMPARE(std::remove(file.Path().c_str()), 0);

  editor.ClickSave();

  VerifyErrorBox(editor, WriteFailure(file.Path(), ENOENT));
  QVERIFY(!Exists(file.Path()));
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(EditedBlocks()));
  // The blocks are still there to be saved once a file is back; it is another file than the
  // one read, so Save asks before it writes over it.
  QVERIFY(file.WriteBlocks(SomeBlocks()));
  QCOMPARE(::close(held), 0);
  editor.Answers().PressButton("&Overwrite");
  editor.ClickSave();
  QVERIFY(editor.Answers().AllUsed());
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{2});
  QVERIFY(editor.Answers().Boxes()[1].Text.contains("was changed by another program"));
  QCOMPARE(Describe(file.BlockAt(2)), Describe(EditedBlocks()[2]));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
}

void Commands::saveReportsWriteFailure() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 13);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.ClickSave();  // the backup of the original is made now, so only the write is stopped
  Edit(editor);

  {
    // Writes would stop in the middle of the third block: the save sees that first.
    testsupport::FileSizeLimit limit(600);
    if (!limit.Set()) QSKIP("cannot lower this process's file-size limit");
    editor.Answers().CloseBox([&limit] { limit.Lift(); });
    editor.ClickSave();
  }

  VerifyErrorBox(editor, Q(file.Path()) +
                             " cannot be saved: the file-size limit (600 bytes) is below the end "
                             "of the load-out (898 bytes)\nNothing was written.");
  QCOMPARE(Describe(file.Blocks()), Describe(SomeBlocks()));
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(EditedBlocks()));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
  editor.ClickSave();
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  for (int g = 0; g < loadout::GroupCount; ++g)
    QCOMPARE(Describe(file.BlockAt(g)), Describe(EditedBlocks()[std::size_t(g)]));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
}

void Commands::saveRefusedUntilTheChosenFileIsRead_data() {
  QTest::addColumn<QString>("before");  // what the user did before Save
  QTest::newRow("no read yet") << "edit only";
  QTest::newRow("only a failed read") << "failed read";
  QTest::newRow("another file chosen after a failed read") << "other file";
}

void Commands::saveRefusedUntilTheChosenFileIsRead() {
  QFETCH(QString, before);
  // The short file fails every Read; the first block fits into it, yet nothing may be saved.
  testsupport::TempLoadFile file(before == "failed read" ? 500 : 1024, SomeBlocks(), 14);
  testsupport::TempLoadFile other(1024, EditedBlocks(), 17);
  QVERIFY(file.Made() && other.Made());
  const testsupport::TempLoadFile& chosen = before == "other file" ? other : file;
  testsupport::Editor editor;
  if (before == "edit only") {
    editor.Start(Q(file.Path()));
    editor.ClickPylonLabel(3);
    editor.ClickMark(4);
  } else if (before == "failed read") {
    editor.Start(Q(file.Path()));
    editor.Answers().CloseBox();
    editor.Answers().ChooseFile(Q(file.Path()));
    editor.ClickRead();
  } else {
    editor.StartAndRead(Q(file.Path()));
    const std::string away = file.Path() + ".away";
    QCOMPARE(std::rename(file.Path().c_str(), away.c_str()), 0);
    editor.Answers().CloseBox();
    editor.Answers().ChooseFile(Q(other.Path()));
    editor.ClickRead();
    QCOMPARE(std::rename(away.c_str(), file.Path().c_str()), 0);
  }
  editor.Answers().Clear();

  editor.ClickSave();

  VerifyErrorBox(editor, before == "other file"
                             ? NothingReadShowingAnother(chosen.Path(), file.Path())
                             : NothingRead(chosen.Path()));
  QVERIFY(file.Bytes() == file.Original());
  QVERIFY(other.Bytes() == other.Original());
  if (before == "failed read") return;  // that file never becomes readable
  // Once the chosen file has been read, Save goes ahead.
  editor.ClickRead();
  editor.ClickSave();
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QVERIFY(chosen.Bytes() == chosen.Original());
}

// ---------------------------------------------------------------- Update

void Commands::updateWithNothingSelectedDoesNothing() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 18);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.ClickPylonLabel(2);
  editor.ClickBox(2, 1);
  QCOMPARE(editor.List()->ItemIndex(), -1);
  QCOMPARE(editor.Form1().View().RackCount[std::size_t(1)], 1);

  editor.ClickUpdate();

  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  editor.ClickSave();
  QVERIFY(file.Bytes() == file.Original());
}

void Commands::updateChangesOnlyTheCurrentGroup() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 19);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.ClickPylonLabel(2);
  editor.ClickText(29);  // weapon 30, carried by group 1 only
  editor.ClickPylonLabel(4);
  editor.ClickBox(4, 1);
  QCOMPARE(editor.Form1().View().RackCount[std::size_t(3)], 1);

  editor.ClickUpdate();

  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  editor.ClickSave();
  QVERIFY(file.Bytes() == file.Original());
}

// A README chosen by mistake: the box says what it is, and nothing is read or written.
void Commands::readRefusesATextFile() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 20);
  QVERIFY(file.Made());
  const std::string readme = file.Directory() + "/README.md";
  std::string text;
  while (text.size() < 1500) text += "# Quorix\nNotes on the load-outs, in plain text.\n";
  QVERIFY(testsupport::StoreFile(readme, text));
  testsupport::Editor editor;
  editor.Start(Q(readme));
  editor.Answers().CloseBox();
  editor.Answers().CancelDialog();  // the retry's file dialog

  editor.ClickRead();

  VerifyErrorBox(editor,
                 "Error reading file quorix4.wld\nSelect quorix4.wld and click Read "
                 "button\n" +
                     Q(readme) + " is a text file, not a load data file");
  QVERIFY(!editor.Document().ReadFrom().has_value());
  QVERIFY(testsupport::FileBytes(readme) == std::vector<std::uint8_t>(text.begin(), text.end()));
  QCOMPARE(testsupport::FolderEntries(file.Directory()),
           (std::vector<std::string>{"README.md", "quorix4.wld"}));
}

void Commands::saveWritesByAnyNameOfTheFile_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("a symbolic link") << "symlink";
  QTest::newRow("a hard link") << "hardlink";
}

// Read by one name, then chosen again by another that leads to the same file.
void Commands::saveWritesByAnyNameOfTheFile() {
  QFETCH(QString, kind);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 21);
  QVERIFY(file.Made());
  // The file dialog gives clean absolute names; "./" and relative ones are the document's test.
  const std::string other = file.Directory() + (kind == "symlink" ? "/link.wld" : "/hard.wld");
  if (kind == "symlink")
    QCOMPARE(::symlink(file.Path().c_str(), other.c_str()), 0);
  else
    QCOMPARE(::link(file.Path().c_str(), other.c_str()), 0);
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  Edit(editor);
  editor.Answers().ChooseFile(Q(other));
  editor.PressKey(Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(editor.Document().FileName(), other);

  editor.ClickSave();

  QVERIFY(editor.Answers().Boxes().empty());
  for (int g = 0; g < loadout::GroupCount; ++g)
    QCOMPARE(Describe(file.BlockAt(g)), Describe(EditedBlocks()[std::size_t(g)]));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), testsupport::PlainTitle);
}

// Another program wrote its own copy and renamed it over the file, as many editors save.
void Commands::saveAsksAboutAFileReplacedByARename() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 22);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  Edit(editor);
  const std::string copy = file.Directory() + "/copy.wld";
  const std::vector<std::uint8_t>& bytes = file.Original();
  QVERIFY(testsupport::StoreFile(copy, std::string(bytes.begin(), bytes.end())));
  QCOMPARE(::rename(copy.c_str(), file.Path().c_str()), 0);
  editor.Answers().PressButton("Cancel");

  editor.ClickSave();

  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(editor.Answers().Boxes().front().Text,
           Q(file.Path()) +
               " was changed by another program after it was read.\nOverwrite its load-out "
               "with yours?");
  QVERIFY(file.Bytes() == file.Original());
  QCOMPARE(testsupport::FolderEntries(file.Directory()), std::vector<std::string>{"quorix4.wld"});
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), testsupport::ModifiedTitle);
}

QWL_TEST_MAIN(Commands)
#include "tst_commands.moc"
