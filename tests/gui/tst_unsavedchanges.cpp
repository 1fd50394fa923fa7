// SPDX-License-Identifier: GPL-3.0-or-later
// Unsaved changes: the title's marker, and the question before a close or a Read would lose
// them, with each answer, including a Save inside the question that fails.
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "tests/support/BlockText.h"
#include "tests/support/Blocks.h"
#include "tests/support/DataSyncFault.h"
#include "tests/support/Editor.h"
#include "tests/support/FileSizeLimit.h"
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

loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[0] = Block({{0, 1, 3}});
  blocks[2] = Block({{0, 2, 3}, {1, 42, 2}});
  blocks[4] = Block({{0, 5, 1}});
  return blocks;
}

// Checking "05     MK-82" on group 2.
void Edit(testsupport::Editor& editor) {
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
}

loadout::BlockSet EditedBlocks() {
  loadout::BlockSet blocks = SomeBlocks();
  blocks[2] = Block({{0, 2, 3}, {1, 42, 2}, {2, 5, 3}});
  return blocks;
}

// Closes the main window as its title bar's close button does, inside the application's loop,
// and tells whether that ended the program. The loop is left at once when the window stays, so
// no request to leave it outlives this call.
bool CloseEndsProgram(testsupport::Editor& editor) {
  constexpr int StillRunning = 42;
  QTimer::singleShot(0, [&editor] {
    editor.Form1().close();
    if (editor.Form1().isVisible()) QCoreApplication::exit(StillRunning);
  });
  return QCoreApplication::exec() != StillRunning;
}

// How the user answers the question: a click on a button, or a key.
struct Answer {
  QString Button;  // empty: the key
  Qt::Key Key = Qt::Key_unknown;
  Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

void Script(testsupport::Editor& editor, const Answer& answer) {
  if (answer.Button.isEmpty())
    editor.Answers().PressKey(answer.Key, answer.Modifiers);
  else
    editor.Answers().PressButton(answer.Button);
}

enum class Outcome { Saved, Discarded, Cancelled };

void AddAnswerRows() {
  QTest::addColumn<Answer>("answer");
  QTest::addColumn<Outcome>("outcome");
  QTest::newRow("Save clicked") << Answer{"&Save"} << Outcome::Saved;
  QTest::newRow("Discard clicked") << Answer{"&Discard"} << Outcome::Discarded;
  QTest::newRow("Cancel clicked") << Answer{"Cancel"} << Outcome::Cancelled;
  QTest::newRow("Return saves") << Answer{{}, Qt::Key_Return} << Outcome::Saved;
  QTest::newRow("Escape cancels") << Answer{{}, Qt::Key_Escape} << Outcome::Cancelled;
  QTest::newRow("Alt+S saves") << Answer{{}, Qt::Key_S, Qt::AltModifier} << Outcome::Saved;
  QTest::newRow("Alt+D discards") << Answer{{}, Qt::Key_D, Qt::AltModifier} << Outcome::Discarded;
}

// The one question box, as the user sees it.
void VerifyQuestion(testsupport::Editor& editor, const QString& text,
                    const QString& details = "group 2 (pylons 3 and 7): added 05 MK-82, racks 3") {
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  const testsupport::SeenBox& box = editor.Answers().Boxes().front();
  QCOMPARE(box.Caption, PlainTitle);
  QCOMPARE(box.Text, text);
  QCOMPARE(box.Icon, QMessageBox::Warning);
  QStringList buttons = box.ButtonTexts;  // in whatever order the platform lays them out
  buttons.sort();
  QCOMPARE(buttons, QStringList({"&Discard", "&Save", "Cancel", "Show Details..."}));
  QCOMPARE(box.Details, details);
  QCOMPARE(box.DefaultButton, QString("&Save"));
  QCOMPARE(box.EscapeButton, QString("Cancel"));
  QCOMPARE(box.Modality, Qt::ApplicationModal);
  QCOMPARE(box.Format, Qt::PlainText);
}

QString CloseQuestion(const std::string& path) {
  return "The load-out has changes that are not saved.\nChanges in 1 group: pylons 3 and 7\n"
         "Save them to " +
         Q(path) + "?";
}

QString ReadQuestion(const std::string& path) {
  return "The load-out has changes that are not saved.\nChanges in 1 group: pylons 3 and 7\n"
         "Save them to " +
         Q(path) + " before reading?";
}

}  // namespace

Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Outcome)

class UnsavedChanges : public QObject {
  Q_OBJECT

 private slots:
  void titleMarksChangedContentOnly();
  void nothingToLoseBeforeTheFirstRead();
  void closeAsks_data() { AddAnswerRows(); }
  void closeAsks();
  void readAsks_data() { AddAnswerRows(); }
  void readAsks();
  void failedSaveInTheQuestion_data();
  void failedSaveInTheQuestion();
  void failedSyncThenUndoStillAsks();
};

void UnsavedChanges::titleMarksChangedContentOnly() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 1);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  TForm1& form = editor.Form1();
  QCOMPARE(testsupport::ShownTitle(form), PlainTitle);

  Edit(editor);
  QCOMPARE(testsupport::ShownTitle(form), ModifiedTitle);
  editor.ClickMark(4);  // unchecked again: the blocks are as read
  QCOMPARE(testsupport::ShownTitle(form), PlainTitle);
  editor.ClickMark(4);
  QCOMPARE(testsupport::ShownTitle(form), ModifiedTitle);
  editor.ClickSave();
  QCOMPARE(testsupport::ShownTitle(form), PlainTitle);
  QCOMPARE(Describe(file.Blocks()), Describe(EditedBlocks()));

  // Neither a close nor a Read without changes asks.
  editor.ClickRead();
  QVERIFY(editor.Answers().Boxes().empty());
  QVERIFY(CloseEndsProgram(editor));
  QVERIFY(editor.Answers().Boxes().empty());
}

void UnsavedChanges::nothingToLoseBeforeTheFirstRead() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 2);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.Start(Q(file.Path()));
  Edit(editor);
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), PlainTitle);

  editor.ClickRead();
  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), PlainTitle);
}

void UnsavedChanges::closeAsks() {
  QFETCH(Answer, answer);
  QFETCH(Outcome, outcome);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 3);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  Edit(editor);
  Script(editor, answer);

  const bool ended = CloseEndsProgram(editor);

  VerifyQuestion(editor, CloseQuestion(file.Path()));
  QCOMPARE(ended, outcome != Outcome::Cancelled);
  QCOMPARE(editor.Form1().isVisible(), outcome == Outcome::Cancelled);
  const loadout::BlockSet expected = outcome == Outcome::Saved ? EditedBlocks() : SomeBlocks();
  QCOMPARE(Describe(file.Blocks()), Describe(expected));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(EditedBlocks()));
  if (outcome == Outcome::Cancelled)
    QCOMPARE(testsupport::ShownTitle(editor.Form1()), ModifiedTitle);
}

void UnsavedChanges::readAsks() {
  QFETCH(Answer, answer);
  QFETCH(Outcome, outcome);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 4);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  Edit(editor);
  Script(editor, answer);

  editor.ClickRead();

  VerifyQuestion(editor, ReadQuestion(file.Path()));
  const loadout::BlockSet inFile = outcome == Outcome::Saved ? EditedBlocks() : SomeBlocks();
  QCOMPARE(Describe(file.Blocks()), Describe(inFile));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
  const bool read = outcome != Outcome::Cancelled;
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(read ? inFile : EditedBlocks()));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), read ? PlainTitle : ModifiedTitle);
  // A Read starts a new history; a cancelled one leaves the edit to be undone.
  editor.PressKey(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(read ? inFile : SomeBlocks()));
}

void UnsavedChanges::failedSaveInTheQuestion_data() {
  QTest::addColumn<bool>("closing");  // else reading
  QTest::newRow("on close") << true;
  QTest::newRow("on Read") << false;
}

// The backup cannot be made, so the Save writes nothing; nothing may be lost after it.
void UnsavedChanges::failedSaveInTheQuestion() {
  QFETCH(bool, closing);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 5);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  Edit(editor);
  testsupport::FileSizeLimit limit(1000);
  if (!limit.Set()) QSKIP("cannot lower this process's file-size limit");
  editor.Answers().PressButton("&Save");
  editor.Answers().CloseBox();

  if (closing)
    QVERIFY(!CloseEndsProgram(editor));
  else
    editor.ClickRead();

  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{2});
  const testsupport::SeenBox& error = editor.Answers().Boxes().back();
  QCOMPARE(error.Caption, QString("ERROR"));
  QCOMPARE(error.Text, Q(file.Path()) +
                           " cannot be saved: the file-size limit (1000 bytes) is below the size "
                           "of its backup (1024 bytes)\nNothing was written.");
  QVERIFY(editor.Form1().isVisible());
  QVERIFY(file.Bytes() == file.Original());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(EditedBlocks()));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), ModifiedTitle);

  limit.Lift();
  editor.Answers().Clear();
  editor.Answers().PressButton("&Save");
  if (closing)
    QVERIFY(CloseEndsProgram(editor));
  else
    editor.ClickRead();
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(Describe(file.Blocks()), Describe(EditedBlocks()));
}

// The sync fails, so the file may hold the edit in the cache only; undone, the blocks are as
// the file held them before, yet nothing says they are on disk: the mark stays, closing asks.
void UnsavedChanges::failedSyncThenUndoStillAsks() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 6);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  Edit(editor);
  {
    const testsupport::DataSyncFault fault(EIO);
    editor.ClickSave();
    QVERIFY(fault.Failed() > 0);
  }
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(editor.Answers().Boxes().front().Caption, QString("ERROR"));
  QCOMPARE(Describe(file.Blocks()), Describe(EditedBlocks()));
  // Nothing differs from the file, yet it is not known to be on the disk: the question says so.
  editor.Answers().Clear();
  editor.Answers().PressButton("Cancel");
  QVERIFY(!CloseEndsProgram(editor));
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(editor.Answers().Boxes().front().Text,
           "The load-out has changes that are not saved.\nThe file holds this load-out, but the "
           "last save may not have reached the disk\nSave them to " +
               Q(file.Path()) + "?");
  QCOMPARE(editor.Answers().Boxes().front().Details, QString());

  editor.PressKey(Qt::Key_Z, Qt::ControlModifier);

  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), ModifiedTitle);
  editor.Answers().Clear();
  editor.Answers().PressButton("Cancel");
  QVERIFY(!CloseEndsProgram(editor));
  // Against what the file holds, the weapon the undo took away is removed.
  VerifyQuestion(editor, CloseQuestion(file.Path()),
                 "group 2 (pylons 3 and 7): removed 05 MK-82, racks 3");

  // A save that completes settles it: the file holds the blocks shown, on disk.
  editor.ClickSave();
  QCOMPARE(Describe(file.Blocks()), Describe(SomeBlocks()));
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), PlainTitle);
}

QWL_TEST_MAIN(UnsavedChanges)
#include "tst_unsavedchanges.moc"
