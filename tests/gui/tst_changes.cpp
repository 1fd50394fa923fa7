// SPDX-License-Identifier: GPL-3.0-or-later
// What changed, from the window: the questions' details against quorix-loadout diff, the
// Changes window following every edit, undo, Read and Save, Restore original and its undo, and
// the context menu with its entries and which of them can run.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "forms/ChangesWindow.h"
#include "loadout/GroupLoadout.h"
#include "loadout/LoadoutText.h"
#include "tests/cli/RunCli.h"
#include "tests/support/BlockText.h"
#include "tests/support/Blocks.h"
#include "tests/support/ContextMenu.h"
#include "tests/support/Editor.h"
#include "tests/support/FolderContents.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowState.h"
#include "tests/support/WindowTexts.h"

using testsupport::Block;
using testsupport::ContextMenu;
using testsupport::Describe;
using testsupport::Q;
using testsupport::TheChangesWindow;

namespace {

// Checks what the window reports as changed against the command-line tool: the question boxes'
// details must equal `quorix-loadout diff` output with pylon names added, and the Changes window
// must follow edits, undo, redo, Read, Save and Restore original. Each test reads a temp file
// holding SomeBlocks into a fresh Editor, edits through pylon labels and marks, then compares
// shown texts, menu entries or blocks. Box answers are queued on editor.Answers() before the step
// that raises the box. Diff runs the tool on the file and on an export of the window's load-out,
// so both sets of lines can be compared.
loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[0] = Block({{0, 1, 1}});
  blocks[2] = Block({{0, 2, 3}, {1, 42, 2}});
  blocks[3] = Block({{4, 12, 3}});
  return blocks;
}

// Three groups changed from the window: a weapon added on pylons 3 and 7, one removed on
// pylons 4 and 6, and on pylons 1 and 9 one added after the first.
void EditThreeGroups(testsupport::Editor& editor) {
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
  editor.ClickPylonLabel(4);
  editor.ClickMark(11);
  editor.ClickPylonLabel(1);
  editor.ClickMark(5);
}

// quorix-loadout diff's lines with the pylons the window adds to each group.
QString WithPylons(const std::string& diff) {
  // Index g gives group g's pylons; group 4 alone has a single pylon.
  static const QStringList Pylons{"pylons 1 and 9", "pylons 2 and 8", "pylons 3 and 7",
                                  "pylons 4 and 6", "pylon 5"};
  QString lines = Q(diff);
  for (int g = 0; g < 5; ++g)
    lines.replace(
        QRegularExpression(QString("^group %1:").arg(g), QRegularExpression::MultilineOption),
        QString("group %1 (%2):").arg(g).arg(Pylons[g]));
  // One trailing newline is dropped, as the box details compared with this text end without one.
  if (lines.endsWith('\n')) lines.chop(1);
  return lines;
}

// What `quorix-loadout diff A B` prints, for a file and the window's load-out as its dump.
std::string Diff(const std::string& a, const std::string& b) {
  const clitest::Run run = clitest::RunCli({"diff", a, b});
  // Exit 1 is what this expects for files that differ; any other exit or anything on stderr is
  // only warned about and the output is returned anyway, so a broken run shows up as a wrong or
  // empty text in the caller's comparison.
  if (run.Exit != 1 || !run.Err.empty()) qWarning("diff: %d %s", run.Exit, run.Err.c_str());
  return run.Out;
}

std::string ExportOf(const loadout::BlockSet& blocks, const testsupport::TempLoadFile& beside) {
  // Always the same name beside the temp file, so each call overwrites the last export.
  std::string path = beside.Directory() + "/export.txt";
  testsupport::StoreFile(path, loadout::LoadoutText(loadout::GroupsOf(blocks)));
  return path;
}

// The Changes window's lines once the edits' event has been handled, as the user sees them.
QString ShownChanges() {
  // Without this the lines could still be the ones from before the last edit.
  QCoreApplication::processEvents();
  ChangesWindow* window = TheChangesWindow();
  // A text no test expects, so a missing window fails the comparison instead of crashing on a null
  // pointer.
  if (!window) return "(no Changes window)";
  return window->findChild<QPlainTextEdit*>("ChangeLines")->toPlainText();
}

/** the menu's entries as "text [key] on|off", separators as "-" */
QStringList Entries(const QMenu& menu) {
  // An enabled Ctrl+R action gives "Read [Ctrl+R] on"; an action without a shortcut gets no
  // brackets, as "Restore original… off".
  QStringList entries;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      entries << "-";
      continue;
    }
    QString entry = action->text();
    if (!action->shortcut().isEmpty()) entry += " [" + action->shortcut().toString() + "]";
    entries << entry + (action->isEnabled() ? " on" : " off");
  }
  return entries;
}

// Chooses an entry as the user does: opens the menu, then its key-less way, a click on it.
void ChooseFromMenu(testsupport::Editor& editor, const QString& text) {
  // Found by text, and the match need not be exact: "Open" finds the entry shown as "Open…".
  QMenu* menu = testsupport::RightClickMenu(editor);
  QAction* action = menu ? testsupport::MenuEntry(*menu, text) : nullptr;
  if (!action) {
    // Nothing is clicked then, and the test fails on its next comparison.
    qWarning("no menu entry %s", qPrintable(text));
    return;
  }
  testsupport::ClickEntry(*menu, *action);
}

}  // namespace

class ChangesTest : public QObject {
  Q_OBJECT

 private slots:
  void questionDetailsAreTheDiffLines();
  void otherWriterDetailsAreTheDiffLines();
  void changesWindowIsBuiltOnFirstUse();
  void changesWindowFollowsEveryChange();
  void changesWindowComparesWithTheOriginal();
  void restoreOriginalAndUndoIt();
  void restoreOriginalIsOfferedOnlyForARegularLoadDataFile();
  void contextMenuEntriesAndWhichCanRun();
  void contextMenuFromTheKeyboard();
  void changesKeyIsNoStandardKey();
};

void ChangesTest::questionDetailsAreTheDiffLines() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 1);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  EditThreeGroups(editor);
  // The diff is taken before Read, while the document still holds the three edits.
  const std::string diff = Diff(file.Path(), ExportOf(editor.Document().Blocks(), file));
  // Cancel keeps the edits and reads nothing, so exactly one box is expected.
  editor.Answers().PressButton("Cancel");

  editor.ClickRead();

  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  const testsupport::SeenBox& box = editor.Answers().Boxes().front();
  QCOMPARE(box.Text,
           "The load-out has changes that are not saved.\n"
           "Changes in 3 groups: pylons 1 and 9, pylons 3 and 7, pylons 4 and 6\n"
           "Save them to " +
               Q(file.Path()) + " before reading?");
  QVERIFY(!diff.empty());
  // The details must equal the tool's lines with pylon names and also the literal three lines, so
  // a wrong tool output cannot pass both.
  QCOMPARE(box.Details, WithPylons(diff));
  QCOMPARE(box.Details, QString("group 0 (pylons 1 and 9): added 06 MK-84, racks 3\n"
                                "group 2 (pylons 3 and 7): added 05 MK-82, racks 3\n"
                                "group 3 (pylons 4 and 6): removed 0C AIM-9M, racks 3"));
}

void ChangesTest::otherWriterDetailsAreTheDiffLines() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 2);
  // A twin of the file as it was read, still there to compare with after file is rewritten.
  const testsupport::TempLoadFile asRead(1024, SomeBlocks(), 2);
  QVERIFY(file.Made() && asRead.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  EditThreeGroups(editor);
  loadout::BlockSet theirs = SomeBlocks();
  theirs[2] = Block({{0, 2, 1}});
  theirs[4] = Block({{3, 7, 3}});
  // Written after the Read, so Save finds the file changed behind the editor.
  QVERIFY(file.WriteBlocks(theirs));
  // What the other writer changed: the file as read against the file now.
  const std::string theirChanges = Diff(asRead.Path(), file.Path());
  // What Save would write over: the file now against the window's load-out.
  const std::string overwritten = Diff(file.Path(), ExportOf(editor.Document().Blocks(), file));
  // Cancel must leave the other writer's blocks in the file, which the last comparison checks.
  editor.Answers().PressButton("Cancel");

  editor.ClickSave();

  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QCOMPARE(editor.Answers().Boxes().front().Details,
           "What the other program changed (the file now against what was read):\n" +
               WithPylons(theirChanges) +
               "\n\nWhat Save would write over (your load-out against the file now):\n" +
               WithPylons(overwritten));
  QCOMPARE(Describe(file.Blocks()), Describe(theirs));
}

void ChangesTest::changesWindowIsBuiltOnFirstUse() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 3);
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  EditThreeGroups(editor);
  // Neither the Changes window nor a context menu exists before first use.
  QVERIFY(TheChangesWindow() == nullptr);
  QVERIFY(ContextMenu(editor) == nullptr);

  editor.PressKey(Qt::Key_D, Qt::ControlModifier);

  ChangesWindow* window = TheChangesWindow();
  QVERIFY(window != nullptr);
  QTRY_VERIFY(window->isVisible());
  QCOMPARE(window->windowTitle(), QString("Changes"));
  // Beside the main window where the screen has room, and never off the screen.
  QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
  const QRect main = editor.Form1().frameGeometry();
  const QRect room = window->screen()->availableGeometry();
  // Only when the room right of the main window is wider than the Changes window is it required to
  // open to the right; otherwise only the on-screen check holds.
  if (room.right() - main.right() > window->frameGeometry().width())
    QVERIFY(window->frameGeometry().left() > main.right());
  auto* lines = window->findChild<QPlainTextEdit*>("ChangeLines");
  QVERIFY(lines->isReadOnly());
  QVERIFY(lines->textInteractionFlags() & Qt::TextSelectableByMouse);
  QVERIFY(lines->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  // Three changed groups give three lines, so two newlines.
  QCOMPARE(ShownChanges().count('\n'), 2);
  // Escape closes it; it only hides, and shows the same lines when asked again.
  QTest::keyClick(lines, Qt::Key_Escape);
  QVERIFY(!window->isVisible());
  QVERIFY(editor.Form1().isVisible());
  editor.PressKey(Qt::Key_D, Qt::ControlModifier);
  // The same window object comes back, not a new one.
  QCOMPARE(TheChangesWindow(), window);
  QVERIFY(window->isVisible());
}

void ChangesTest::changesWindowFollowsEveryChange() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 4);
  testsupport::Editor editor;
  // Started without Read, so the window first shows its nothing-read text.
  editor.Start(Q(file.Path()));
  editor.PressKey(Qt::Key_D, Qt::ControlModifier);
  QCOMPARE(ShownChanges(),
           QString("Nothing has been read yet; the changes are shown once a file is read."));
  editor.ClickRead();
  const QString none = "No changes against quorix4.wld";
  QCOMPARE(ShownChanges(), none);

  const QString added = "group 2 (pylons 3 and 7): added 05 MK-82, racks 3";
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
  QCOMPARE(ShownChanges(), added);
  editor.ClickBox(3, 2);  // two racks on the counter, then Update
  editor.ClickUpdate();
  QCOMPARE(ShownChanges(), QString("group 2 (pylons 3 and 7): added 05 MK-82, racks 2"));
  editor.PressKey(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ShownChanges(), added);
  editor.PressKey(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ShownChanges(), none);
  // Ctrl+Shift+Z redoes one step, the adding with three racks, not the rack count as well.
  editor.PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(ShownChanges(), added);

  editor.ClickSave();
  // After Save the comparison is with the saved file, so nothing differs.
  QCOMPARE(ShownChanges(), none);
  // Pylon 3 is still chosen, so mark 4 takes the saved MK-82 away again.
  editor.ClickMark(4);  // removed again
  QCOMPARE(ShownChanges(), QString("group 2 (pylons 3 and 7): removed 05 MK-82, racks 3"));
  // Read over this unsaved change asks first; Discard drops it and the file is read back.
  editor.Answers().PressButton("&Discard");
  editor.ClickRead();
  QCOMPARE(ShownChanges(), none);
  QVERIFY(editor.Answers().AllUsed());
}

void ChangesTest::changesWindowComparesWithTheOriginal() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 5);
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.PressKey(Qt::Key_D, Qt::ControlModifier);
  auto* compare = TheChangesWindow()->findChild<QComboBox*>("CompareWith");
  QCOMPARE(compare->count(), 1);  // no original before the first save
  QCOMPARE(compare->itemText(0), QString("quorix4.wld"));

  editor.ClickPylonLabel(5);
  editor.ClickMark(4);
  // This Save makes the .bak, which becomes the second choice in CompareWith.
  editor.ClickSave();
  QCOMPARE(ShownChanges(), QString("No changes against quorix4.wld"));
  QCOMPARE(compare->count(), 2);
  QCOMPARE(compare->itemText(1), QString("quorix4.wld.bak (the original)"));
  compare->setCurrentIndex(1);
  // Against the original the saved MK-82 on pylon 5 counts as added.
  QCOMPARE(ShownChanges(), QString("group 4 (pylon 5): added 05 MK-82, racks 3"));
  editor.ClickPylonLabel(2);
  editor.ClickMark(6);
  QCOMPARE(ShownChanges(), QString("group 1 (pylons 2 and 8): added 07 AA-10B, racks 3\n"
                                   "group 4 (pylon 5): added 05 MK-82, racks 3"));
  // The AA-10B is undone and the MK-82 clicked off, bringing the load-out back to the original's.
  editor.PressKey(Qt::Key_Z, Qt::ControlModifier);
  editor.ClickPylonLabel(5);
  editor.ClickMark(4);
  QCOMPARE(ShownChanges(), QString("No changes against quorix4.wld.bak"));

  // The original gone, the window goes back to the file when it is next shown.
  QCOMPARE(std::remove((file.Path() + ".bak").c_str()), 0);
  // The choices are checked when the window is next shown, so it is closed first.
  TheChangesWindow()->close();
  editor.PressKey(Qt::Key_D, Qt::ControlModifier);
  QCOMPARE(compare->count(), 1);
  // Compared with the file again, which still holds the MK-82 the load-out no longer has.
  QCOMPARE(ShownChanges(), QString("group 4 (pylon 5): removed 05 MK-82, racks 3"));
}

void ChangesTest::restoreOriginalAndUndoIt() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 6);
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  EditThreeGroups(editor);
  // This save makes the backup, which holds the load-out as read, SomeBlocks, as the restore
  // shows.
  editor.ClickSave();
  const loadout::BlockSet saved = editor.Document().Blocks();
  editor.ClickPylonLabel(2);
  editor.ClickMark(6);
  const loadout::BlockSet edited = editor.Document().Blocks();
  // The file's bytes after Save, to show that Restore writes nothing.
  const std::vector<std::uint8_t> bytes = file.Bytes();

  // The first question is answered Cancel, and the load-out must stay as edited.
  editor.Answers().PressButton("Cancel");
  ChooseFromMenu(editor, "Restore original");
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(edited));

  // The second time the question is answered with Restore.
  editor.Answers().PressButton("&Restore");
  ChooseFromMenu(editor, "Restore original");

  // Both questions were seen; the second is the one checked here.
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{2});
  const testsupport::SeenBox& box = editor.Answers().Boxes().back();
  QCOMPARE(box.Text, "Restore the original load-out from " + Q(file.Path()) +
                         ".bak?\n4 groups will change: pylons 1 and 9, pylons 2 and 8, pylons 3 "
                         "and 7, pylons 4 and 6\nNothing is written to the file until you save; "
                         "Undo takes it back.");
  QCOMPARE(box.Details, QString("group 0 (pylons 1 and 9): removed 06 MK-84, racks 3\n"
                                "group 1 (pylons 2 and 8): removed 07 AA-10B, racks 3\n"
                                "group 2 (pylons 3 and 7): removed 05 MK-82, racks 3\n"
                                "group 3 (pylons 4 and 6): added 0C AIM-9M, racks 3"));
  QCOMPARE(box.DefaultButton, QString("&Restore"));
  QCOMPARE(box.EscapeButton, QString("Cancel"));
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  QVERIFY(file.Bytes() == bytes);  // nothing written until Save
  // The title carries the modified mark, as after any unsaved edit.
  QCOMPARE(testsupport::ShownTitle(editor.Form1()), testsupport::ModifiedTitle);

  editor.PressKey(Qt::Key_Z, Qt::ControlModifier);  // one step back, all five blocks
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(edited));
  // Redo brings the restored load-out back and Save writes it; only the blocks may differ from the
  // file's earlier bytes.
  editor.PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  editor.ClickSave();
  QCOMPARE(Describe(file.Blocks()), Describe(SomeBlocks()));
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
  static_cast<void>(saved);
}

void ChangesTest::restoreOriginalIsOfferedOnlyForARegularLoadDataFile() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 7);
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  // Opens the right-click menu, reads whether Restore original is enabled and closes the menu
  // again.
  const auto offered = [&editor] {
    QMenu* menu = testsupport::RightClickMenu(editor);
    const bool on = testsupport::MenuEntry(*menu, "Restore original")->isEnabled();
    menu->close();
    return on;
  };
  const std::string bak = file.Path() + ".bak";
  // No backup file yet: off.
  QVERIFY(!offered());
  QVERIFY(testsupport::StoreFile(bak, "not a load data file"));
  // A backup that is no load data file: still off.
  QVERIFY(!offered());
  QVERIFY(file.WriteBlocks(SomeBlocks()));
  QCOMPARE(std::remove(bak.c_str()), 0);
  editor.ClickPylonLabel(1);
  editor.ClickMark(7);
  editor.ClickSave();  // makes the backup
  QVERIFY(offered());
}

// Read, Save, Update and Paste are on as their buttons and keys are, and say themselves why they
// cannot run.
void ChangesTest::contextMenuEntriesAndWhichCanRun() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 8);
  testsupport::Editor editor;
  editor.Start({});
  QMenu* menu = testsupport::RightClickMenu(editor);  // on the aircraft
  QVERIFY(menu != nullptr);
  QVERIFY(menu->isVisible());
  // Before any Read only Undo, Redo and Restore original are off; Read, Save and the rest stay on.
  QCOMPARE(Entries(*menu),
           QStringList({"Read [Ctrl+R] on", "Save [Ctrl+S] on", "Update [Ctrl+U] on",
                        "Open… [Ctrl+O] on", "-", "Undo [Ctrl+Z] off", "Redo [Ctrl+Shift+Z] off",
                        "-", "Copy group [Ctrl+C] on", "Paste group [Ctrl+V] on", "-",
                        "Import load-out… [Ctrl+Shift+I] on", "Export load-out… [Ctrl+Shift+E] on",
                        "-", "Changes [Ctrl+D] on", "Restore original… off", "-", "Help [F1] on"}));
  menu->close();

  // The Open entry takes its file from this queued answer.
  editor.Answers().ChooseFile(Q(file.Path()));
  ChooseFromMenu(editor, "Open");
  ChooseFromMenu(editor, "Read");
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
  ChooseFromMenu(editor, "Copy group");
  testsupport::RightClickMenu(editor, QPoint(40, 40));  // on the weapon list
  // After the edit the Undo entry names the step it would take back.
  QCOMPARE(Entries(*menu),
           QStringList({"Read [Ctrl+R] on", "Save [Ctrl+S] on", "Update [Ctrl+U] on",
                        "Open… [Ctrl+O] on", "-", "Undo Add weapon [Ctrl+Z] on",
                        "Redo [Ctrl+Shift+Z] off", "-", "Copy group [Ctrl+C] on",
                        "Paste group [Ctrl+V] on", "-", "Import load-out… [Ctrl+Shift+I] on",
                        "Export load-out… [Ctrl+Shift+E] on", "-", "Changes [Ctrl+D] on",
                        "Restore original… off", "-", "Help [F1] on"}));
  menu->close();
  ChooseFromMenu(editor, "Undo");
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  ChooseFromMenu(editor, "Changes");
  QVERIFY(TheChangesWindow() && TheChangesWindow()->isVisible());
  QCOMPARE(ShownChanges(), QString("No changes against quorix4.wld"));
  // Form2 is hidden first, so its being visible afterwards is Help's doing.
  editor.Form2().hide();
  ChooseFromMenu(editor, "Help");
  QVERIFY(editor.Form2().isVisible());
  // Every queued answer, here the Open file choice, has been taken.
  QVERIFY(editor.Answers().AllUsed());
}

// The Menu key and Shift+F10 open it at the focused control; Escape closes it untouched.
void ChangesTest::contextMenuFromTheKeyboard() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 9);
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  // Both keys are tried in turn, each opening and closing the menu once.
  for (const QKeyCombination keys :
       {QKeyCombination(Qt::Key_Menu), Qt::ShiftModifier | Qt::Key_F10}) {
    // Focus on the weapon list decides where the menu opens.
    editor.List()->setFocus();
    editor.PressKey(keys.key(), keys.keyboardModifiers());
    QMenu* menu = ContextMenu(editor);
    QVERIFY2(menu && menu->isVisible(), qPrintable(QKeySequence(keys).toString()));
    // The menu's top-left corner must lie inside the list's viewport.
    QVERIFY(editor.List()->viewport()->rect().contains(
        editor.List()->viewport()->mapFromGlobal(menu->pos())));
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!menu->isVisible());
  }
  // Opening and closing the menu changed no block.
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
}

void ChangesTest::changesKeyIsNoStandardKey() {
  const QKeySequence changes(Qt::ControlModifier | Qt::Key_D);
  // Walks the QKeySequence::StandardKey values from HelpContents to Cancel and checks that none is
  // bound to Ctrl+D on this platform, so the Changes key takes no standard action's key.
  for (int key = QKeySequence::HelpContents; key <= QKeySequence::Cancel; ++key) {
    const QList<QKeySequence> bound =
        QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(key));
    QVERIFY2(!bound.contains(changes), qPrintable(QString("standard key %1").arg(key)));
  }
}

QWL_TEST_MAIN(ChangesTest)
#include "tst_changes.moc"
