// SPDX-License-Identifier: GPL-3.0-or-later
// Save from the window: another program's load-out is not overwritten unasked, the original is
// backed up once, and every failure is reported with the changes kept for the next Save.
#include <sys/stat.h>
#include <unistd.h>

#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "loadout/Backup.h"
#include "loadout/LoadFileHandle.h"
#include "tests/support/BlockText.h"
#include "tests/support/Blocks.h"
#include "tests/support/DataSyncFault.h"
#include "tests/support/Drag.h"
#include "tests/support/Editor.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FolderContents.h"
#include "tests/support/OtherProgramsSave.h"
#include "tests/support/SeenBox.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowState.h"
#include "tests/support/WindowTexts.h"

using testsupport::Block;
using testsupport::Describe;
using testsupport::ModifiedTitle;
using testsupport::PlainTitle;
using testsupport::Q;

namespace {

const std::vector<std::string> FileAndBackup{"quorix4.wld", "quorix4.wld.bak"};

loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[1] = Block({{0, 30, 3}, {1, 9, 2}});
  blocks[3] = Block({{1, 88, 1}});
  return blocks;
}

// Weapon 100 added to every group, so that every block differs from the file's.
void EditEveryGroup(testsupport::Editor& editor) {
  for (int pylon = 1; pylon <= 5; ++pylon) {
    editor.ClickPylonLabel(pylon);
    editor.ClickMark(99);
  }
}

loadout::BlockSet EditedBlocks() {
  loadout::BlockSet blocks = SomeBlocks();
  for (loadout::TPylonBlock& block : blocks) {
    const auto free = std::find(block.WeaponId.begin(), block.WeaponId.end(), 0);
    block.Racks[std::size_t(free - block.WeaponId.begin())] = 3;
    *free = 100;
  }
  return blocks;
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

void VerifyErrorBox(testsupport::Editor& editor, const QString& text) {
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  const testsupport::SeenBox& box = editor.Answers().Boxes().front();
  QCOMPARE(box.Caption, QString("ERROR"));
  QCOMPARE(box.Text, text);
  QCOMPARE(box.Icon, QMessageBox::NoIcon);
}

// Another program saving the file, as far as its lock goes.
class OtherProgramsSave : public testsupport::OtherProgramsSave {
 public:
  OtherProgramsSave(const std::string& path, int holdMs)
      : testsupport::OtherProgramsSave(QWL_LOCK_HOLDER, path, holdMs) {}
};

// What the main window does while a click waits, seen from a timer: each turn of the event
// loop with no box up asks the window to paint, notes the cursor, and drops a file onto it.
class WaitWatch : public QObject {
 public:
  struct Seen {
    int Turns = 0;
    int Paints = 0;
    int BusyTurns = 0;   // turns that found the busy cursor shown
    int DropsTaken = 0;  // drops the window accepted
  };

  WaitWatch(TForm1& form, std::string dropped) : form_(form), dropped_(std::move(dropped)) {
    form_.installEventFilter(this);
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, [this] { Turn(); });
    timer_.start();
  }
  ~WaitWatch() override { form_.removeEventFilter(this); }
  WaitWatch(const WaitWatch&) = delete;
  WaitWatch& operator=(const WaitWatch&) = delete;

  Seen Stop() {
    timer_.stop();
    watching_ = false;
    return seen_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watching_ && watched == &form_ && event->type() == QEvent::Paint) ++seen_.Paints;
    return false;
  }

 private:
  // Once a box is up the wait is over, and the window is as under any box.
  void Turn() {
    if (testsupport::LiveBoxes() > 0) return;
    ++seen_.Turns;
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (cursor != nullptr && cursor->shape() == Qt::WaitCursor) ++seen_.BusyTurns;
    form_.update();
    if (testsupport::DropFile(form_, dropped_).DropAccepted) ++seen_.DropsTaken;
  }

  TForm1& form_;
  std::string dropped_;
  QTimer timer_;
  Seen seen_;
  bool watching_ = true;
};

}  // namespace

class SafeSave : public QObject {
  Q_OBJECT

 private slots:
  void anotherWriter_data();
  void anotherWriter();
  void backupIsMadeOnceFromTheOriginal();
  void backupFailureWritesNothing();
  void writeFailure_data();
  void writeFailure();
  void syncFailureIsReported();
  void oddBackupWritesNothing_data();
  void oddBackupWritesNothing();
  void fileSavedByAnotherProgram_data();
  void fileSavedByAnotherProgram();
  void writeThatCannotBeUndone();
};

void SafeSave::anotherWriter_data() {
  QTest::addColumn<bool>("overwrite");
  QTest::addColumn<bool>("byKey");  // Escape for Cancel, Alt+O for Overwrite
  QTest::newRow("Cancel keeps the other program's blocks") << false << false;
  QTest::newRow("Escape keeps the other program's blocks") << false << true;
  QTest::newRow("Overwrite writes ours") << true << false;
  QTest::newRow("Alt+O writes ours") << true << true;
}

void SafeSave::anotherWriter() {
  QFETCH(bool, overwrite);
  QFETCH(bool, byKey);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 1);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  EditEveryGroup(editor);
  loadout::BlockSet theirs = SomeBlocks();
  theirs[4] = Block({{7, 12, 1}});
  QVERIFY(file.WriteBlocks(theirs));
  const std::vector<std::uint8_t> theirBytes = file.Bytes();
  if (byKey)
    editor.Answers().PressKey(overwrite ? Qt::Key_O : Qt::Key_Escape,
                              overwrite ? Qt::AltModifier : Qt::NoModifier);
  else
    editor.Answers().PressButton(overwrite ? "&Overwrite" : "Cancel");

  editor.ClickSave();

  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  const testsupport::SeenBox& box = editor.Answers().Boxes().front();
  QCOMPARE(box.Caption, PlainTitle);
  QCOMPARE(box.Text, Q(file.Path()) +
                         " was changed by another program after it was read.\n"
                         "Overwrite its load-out with yours?");
  QCOMPARE(box.Icon, QMessageBox::Warning);
  QStringList buttons = box.ButtonTexts;  // in whatever order the platform lays them out
  buttons.sort();
  QCOMPARE(buttons, QStringList({"&Overwrite", "Cancel", "Show Details..."}));
  QCOMPARE(box.Details,
           QString("What the other program changed (the file now against what was read):\n"
                   "group 4 (pylon 5): added 0C AIM-9M, racks 1\n\n"
                   "What Save would write over (your load-out against the file now):\n"
                   "group 0 (pylons 1 and 9): added 64 Depthcharge, racks 3\n"
                   "group 1 (pylons 2 and 8): added 64 Depthcharge, racks 3\n"
                   "group 2 (pylons 3 and 7): added 64 Depthcharge, racks 3\n"
                   "group 3 (pylons 4 and 6): added 64 Depthcharge, racks 3\n"
                   "group 4 (pylon 5): added 64 Depthcharge, racks 3\n"
                   "group 4 (pylon 5): removed 0C AIM-9M, racks 1"));
  QCOMPARE(box.DefaultButton, QString("Cancel"));
  QCOMPARE(box.EscapeButton, QString("Cancel"));
  QCOMPARE(box.Modality, Qt::ApplicationModal);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(EditedBlocks()));
  if (!overwrite) {
    QVERIFY(file.Bytes() == theirBytes);
    QCOMPARE(testsupport::ShownTitle(editor.Form1()), ModifiedTitle);
    return;
  }
  QCOMPARE(Describe(file.Blocks()), Describe(EditedBlocks()));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), PlainTitle);
  QVERIFY(testsupport::FileBytes(file.Path() + ".bak") == theirBytes);
  // What was just written is known now: the next Save asks nothing.
  editor.ClickPylonLabel(2);
  editor.ClickMark(99);
  editor.ClickSave();
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(Describe(file.Blocks()), Describe(editor.Document().Blocks()));
}

void SafeSave::backupIsMadeOnceFromTheOriginal() {
  testsupport::TempLoadFile file(3000, SomeBlocks(), 2);
  QVERIFY(file.Made());
  QCOMPARE(::chmod(file.Path().c_str(), 0640), 0);
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  EditEveryGroup(editor);

  editor.ClickSave();
  editor.ClickPylonLabel(4);
  editor.ClickMark(99);
  editor.ClickSave();

  QVERIFY(editor.Answers().Boxes().empty());
  const std::string backup = loadout::BackupPath(file.Path());
  QVERIFY(testsupport::FileBytes(backup) == file.Original());
  QCOMPARE(testsupport::PermissionBits(backup), std::optional<mode_t>(0640));
  QCOMPARE(testsupport::FolderEntries(file.Directory()), FileAndBackup);
  QCOMPARE(Describe(file.Blocks()), Describe(editor.Document().Blocks()));
}

// The file-size limit would stop the copy of the 1024-byte file, as root and as any user: the
// save sees that before it writes.
void SafeSave::backupFailureWritesNothing() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 3);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  EditEveryGroup(editor);
  {
    testsupport::FileSizeLimit limit(1000);
    if (!limit.Set()) QSKIP("cannot lower this process's file-size limit");
    editor.ClickSave();
  }

  VerifyErrorBox(editor, Q(file.Path()) +
                             " cannot be saved: the file-size limit (1000 bytes) is below the size "
                             "of its backup (1024 bytes)\nNothing was written.");
  QVERIFY(file.Bytes() == file.Original());
  QCOMPARE(testsupport::FolderEntries(file.Directory()), std::vector<std::string>{"quorix4.wld"});
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(EditedBlocks()));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), ModifiedTitle);

  editor.ClickSave();
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(Describe(file.Blocks()), Describe(EditedBlocks()));
  QVERIFY(testsupport::FileBytes(file.Path() + ".bak") == file.Original());
}

void SafeSave::writeFailure_data() {
  QTest::addColumn<int>("limit");  // the first byte position a write may not reach
  QTest::newRow("at the first block") << 354;
  QTest::newRow("at the second block") << 466;
  QTest::newRow("at the third block") << 578;
  QTest::newRow("at the fourth block") << 690;
  QTest::newRow("at the fifth block") << 802;
  QTest::newRow("inside the second block") << 500;
}

// The limit binds by position, so it would stop writes into a file that is long enough already:
// the save sees that before it writes, and writes nothing.
void SafeSave::writeFailure() {
  QFETCH(int, limit);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 4);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.ClickSave();  // the backup is made now
  const std::vector<std::uint8_t> backup = testsupport::FileBytes(file.Path() + ".bak");
  EditEveryGroup(editor);
  {
    testsupport::FileSizeLimit sizeLimit(static_cast<rlim_t>(limit));
    if (!sizeLimit.Set()) QSKIP("cannot lower this process's file-size limit");
    editor.ClickSave();
  }

  VerifyErrorBox(editor, Q(file.Path()) + " cannot be saved: the file-size limit (" +
                             QString::number(limit) +
                             " bytes) is below the end of the load-out (898 bytes)\nNothing was "
                             "written.");
  QCOMPARE(Describe(file.Blocks()), Describe(SomeBlocks()));  // all old
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(EditedBlocks()));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), ModifiedTitle);
  QVERIFY(testsupport::FileBytes(file.Path() + ".bak") == backup);
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());

  // Nothing of theirs is there: the next Save asks nothing.
  editor.ClickSave();
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(Describe(file.Blocks()), Describe(EditedBlocks()));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), PlainTitle);
  QVERIFY(testsupport::FileBytes(file.Path() + ".bak") == backup);
}

void SafeSave::syncFailureIsReported() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 5);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  EditEveryGroup(editor);
  {
    const testsupport::DataSyncFault fault(EIO);
    editor.ClickSave();
    QVERIFY(fault.Failed() > 0);
  }

  VerifyErrorBox(editor, "Error writing file " + Q(file.Path()) + "\n" + SystemReason(EIO));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), ModifiedTitle);
  editor.ClickSave();
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(Describe(file.Blocks()), Describe(EditedBlocks()));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), PlainTitle);
}

void SafeSave::oddBackupWritesNothing_data() {
  QTest::addColumn<int>("kind");  // 0 a folder, 1 a dangling link, 2 a link to another file
  QTest::newRow("a folder") << 0;
  QTest::newRow("a dangling link") << 1;
  QTest::newRow("a link to another file") << 2;
}

void SafeSave::oddBackupWritesNothing() {
  QFETCH(int, kind);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 6);
  QVERIFY(file.Made());
  const std::string backup = loadout::BackupPath(file.Path());
  if (kind == 0) QCOMPARE(::mkdir(backup.c_str(), 0755), 0);
  if (kind == 1) QCOMPARE(::symlink("nowhere", backup.c_str()), 0);
  if (kind == 2) QCOMPARE(::symlink("quorix4.wld", backup.c_str()), 0);
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  EditEveryGroup(editor);

  editor.ClickSave();

  VerifyErrorBox(editor, "Error writing file " + Q(file.Path()) + "\nNo backup could be made: " +
                             Q(backup) + " exists and is not a regular file");
  QVERIFY(file.Bytes() == file.Original());
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), ModifiedTitle);
}

void SafeSave::fileSavedByAnotherProgram_data() {
  QTest::addColumn<int>("holdMs");  // how long the other program keeps the lock
  QTest::newRow("lets go during the wait") << 1500;
  QTest::newRow("keeps it past the wait") << 9000;
}

// Save waits for the other program's lock with a busy cursor, the window painting and taking
// no input (a file dropped meanwhile is refused), then saves or says why it could not.
void SafeSave::fileSavedByAnotherProgram() {
  QFETCH(int, holdMs);
  const bool letsGo = std::chrono::milliseconds(holdMs) < loadout::SaveLockWait;
  testsupport::TempLoadFile file(1024, SomeBlocks(), 7);
  testsupport::TempLoadFile dropped(1024, EditedBlocks(), 9);
  QVERIFY(file.Made() && dropped.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  EditEveryGroup(editor);

  OtherProgramsSave other(file.Path(), holdMs);
  QVERIFY(other.Locked());
  WaitWatch watch(editor.Form1(), dropped.Path());
  editor.ClickSave();
  const WaitWatch::Seen seen = watch.Stop();

  QVERIFY2(seen.Turns >= 5, "the window stopped while Save waited for the lock");
  QVERIFY(seen.Paints >= 5);
  QCOMPARE(seen.BusyTurns, seen.Turns);
  QCOMPARE(seen.DropsTaken, 0);
  QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
  QCOMPARE(editor.Document().FileName(), file.Path());
  QVERIFY(dropped.Bytes() == dropped.Original());
  if (letsGo) {
    QCOMPARE(editor.Answers().Boxes().size(), std::size_t{0});
    QCOMPARE(Describe(file.Blocks()), Describe(EditedBlocks()));
    QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
    QCOMPARE(testsupport::FolderEntries(file.Directory()), FileAndBackup);
    QCOMPARE(testsupport::ShownTitle(editor.Form1()), PlainTitle);
    return;
  }
  VerifyErrorBox(editor, Q(file.Path()) + " is being saved by another program");
  QVERIFY(file.Bytes() == file.Original());
  QCOMPARE(testsupport::FolderEntries(file.Directory()), std::vector<std::string>{"quorix4.wld"});
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), ModifiedTitle);
  other.End();
  editor.ClickSave();
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(Describe(file.Blocks()), Describe(EditedBlocks()));
}

// The write comes up short, and the sync that would make its undoing durable fails: the file
// may hold part of the new load-out, and the box says where the original is. The next Save
// takes what is there for the editor's own.
void SafeSave::writeThatCannotBeUndone() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 8);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.ClickSave();  // the backup is made now
  EditEveryGroup(editor);
  {
    const testsupport::ShortWrite cut(246);
    const testsupport::DataSyncFault fault(EIO);
    editor.ClickSave();
  }

  VerifyErrorBox(editor, "Error writing file " + Q(file.Path()) +
                             "\nthe file took only 246 of 544 bytes"
                             "\nThe file may now hold part of the new load-out; its original "
                             "is in " +
                             Q(file.Path()) + ".bak");
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), ModifiedTitle);
  editor.ClickSave();
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(Describe(file.Blocks()), Describe(EditedBlocks()));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), PlainTitle);
}

QWL_TEST_MAIN(SafeSave)
#include "tst_safesave.moc"
