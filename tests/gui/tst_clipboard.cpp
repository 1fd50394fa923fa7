// SPDX-License-Identifier: GPL-3.0-or-later
// Copy and paste of one group as text: Ctrl+C from any control, the weapon list too, puts
// the current group on the clipboard; Ctrl+V replaces the current group with the pasted one,
// shows it, and Save writes it; a clipboard that holds no single group changes nothing.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "tests/support/BlockText.h"
#include "tests/support/Blocks.h"
#include "tests/support/Drag.h"
#include "tests/support/Editor.h"
#include "tests/support/FolderContents.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowState.h"
#include "ui/CheckListBox.h"

#ifdef _WIN32
#include "tests/support/WindowsClipboard.h"
#endif

using testsupport::Block;
using testsupport::Describe;

Q_DECLARE_METATYPE(loadout::TPylonBlock)

namespace {

// Five groups the tests start from, each entry read as {slot, id, racks}: {0, 5, 3} in group 2 is
// what a copy prints as "slot 0 racks 3 05 MK-82". Groups past index 4 stay as the
// value-initialized BlockSet leaves them. Group 2 holds the odd cases (id -2, 255 racks, id 0,
// slot 31).
loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[0] = Block({{0, 1, 3}});
  blocks[1] = Block({{0, 4, 3}, {1, 5, 2}});
  blocks[2] = Block({{0, 5, 3}, {4, -2, 255}, {9, 0, 7}, {31, 146, 1}});
  blocks[3] = Block({{0, 9, 3}, {1, 10, 3}, {2, 11, 3}});
  blocks[4] = Block({{3, 203, 0}});
  return blocks;
}

// A load data file holding SomeBlocks(), the editor started on it, Read done, the window active.
struct Session {
  // File is declared before Editor, so the file exists before the editor reads it. Members are
  // destroyed in reverse, so the editor goes before its file does.
  Session() : File(1100, SomeBlocks(), 41) {
    Editor.StartAndRead(QString::fromStdString(File.Path()));
    Editor.Form1().activateWindow();
    // A window that never becomes active only warns, so the keyboard tests still run and fail on
    // their own checks.
    if (!QTest::qWaitForWindowActive(&Editor.Form1())) qWarning("the main window is not active");
  }
  testsupport::TempLoadFile File;
  testsupport::Editor Editor;
};

enum class Focus { WeaponList, ReadButton, RackBox };

// Returns the widget a Focus value names; for RackBox it returns the first enabled box. If no
// group is selected and every box is disabled, it returns nullptr, so callers click a pylon label
// first.
QWidget* Focused(testsupport::Editor& editor, Focus focus) {
  switch (focus) {
    case Focus::WeaponList: return editor.List();
    case Focus::ReadButton: return editor.Button("Button1");
    default: break;
  }
  // A rack box of the current group: only those take the focus.
  for (const QString& name : testsupport::AllRackBoxNames()) {
    if (editor.Box(name)->isEnabled()) return editor.Box(name);
  }
  return nullptr;
}

// The key as the user presses it, on the control that has the focus.
void Press(testsupport::Editor& editor, Focus focus, Qt::Key key) {
  // Press dereferences this pointer, so a RackBox focus needs a pylon chosen beforehand.
  QWidget* target = Focused(editor, focus);
  target->setFocus();
  // Focus changes are delivered through the event loop, so this polls until the widget holds the
  // focus. Otherwise the key could reach a control other than the one the row names.
  QTRY_VERIFY(target->hasFocus());
  QTest::keyClick(target, key, Qt::ControlModifier);
}

QString ClipboardText() { return QApplication::clipboard()->text(); }

// The clipboard as another program puts and finds text there: on Windows through Windows' own
// calls, past any turning of line ends on Qt's way.
#ifdef _WIN32
QString RawClipboard() { return testsupport::RawClipboardText(); }
// A failed put only warns; the paste that follows then finds whatever text was there before.
void PutRawClipboard(const QString& text) {
  if (!testsupport::PutRawClipboardText(text)) qWarning("the clipboard took no text");
}
const QString SystemLineEnd = QStringLiteral("\r\n");
#else
// Off Windows the text is read back through Qt unchanged, so the raw and Qt views are the same.
QString RawClipboard() { return ClipboardText(); }
void PutRawClipboard(const QString& text) { QApplication::clipboard()->setText(text); }
const QString SystemLineEnd = QStringLiteral("\n");
#endif

}  // namespace

Q_DECLARE_METATYPE(Focus)

class Clipboard : public QObject {
  Q_OBJECT

 private slots:
  void copyPutsTheCurrentGroupOnTheClipboard_data();
  void copyPutsTheCurrentGroupOnTheClipboard();
  void pasteReplacesTheCurrentGroup_data();
  void pasteReplacesTheCurrentGroup();
  void refusedPasteChangesNothing_data();
  void refusedPasteChangesNothing();
  void emptyClipboardSaysSo_data();
  void emptyClipboardSaysSo();
  void copiedGroupPastesIntoAnother();
  void pasteIsOneUndoStep();
  void copyWritesTheSystemsLineEndsAndPasteTakesEither_data();
  void copyWritesTheSystemsLineEndsAndPasteTakesEither();
  void unknownIdsAreAsked_data();
  void unknownIdsAreAsked();
};

void Clipboard::copyPutsTheCurrentGroupOnTheClipboard_data() {
  QTest::addColumn<int>("pylon");
  QTest::addColumn<Focus>("focus");
  QTest::addColumn<QString>("text");

  // Group 2 from SomeBlocks() as a copy prints it, with line ends written as \n; the test turns
  // them into the system's line end before comparing.
  const QString group2 =
      "group 2  pylons 3 7\n"
      "  slot  0  racks   3  05 MK-82\n"
      "  slot  4  racks 255  id -2\n"
      "  slot  9  racks   7  id 0\n"
      "  slot 31  racks   1  92 Weapon Rack\n";
  // Pylons 7 and 3 must both yield group 2's text, and it must not depend on where the focus is.
  QTest::newRow("odd slots, focus in the weapon list") << 7 << Focus::WeaponList << group2;
  QTest::newRow("odd slots, focus on a rack box") << 3 << Focus::RackBox << group2;
  QTest::newRow("pylon 5, focus on Read") << 5 << Focus::ReadButton
                                          << "group 4  pylons 5\n"
                                             "  slot  3  racks   0  CB [blank... nothing?]\n";
}

// The clipboard is set to "before" first, so the comparison shows that the copy itself wrote the
// text.
void Clipboard::copyPutsTheCurrentGroupOnTheClipboard() {
  QFETCH(int, pylon);
  QFETCH(Focus, focus);
  QFETCH(QString, text);
  Session s;
  testsupport::Editor& editor = s.Editor;
  editor.ClickPylonLabel(pylon);
  editor.ClickText(4);  // an entry is selected, so the list would have text of its own to copy
  QApplication::clipboard()->setText("before");

  Press(editor, focus, Qt::Key_C);

  // QString(text) copies the fetched value, since replace() changes the string it is called on.
  QCOMPARE(ClipboardText(), QString(text).replace(u'\n', SystemLineEnd));
  // A copy must leave the document exactly as it was read.
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  QVERIFY(editor.Answers().Boxes().empty());
}

void Clipboard::pasteReplacesTheCurrentGroup_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("pylon");
  QTest::addColumn<Focus>("focus");
  QTest::addColumn<loadout::TPylonBlock>("block");
  QTest::addColumn<QStringList>("marks");
  QTest::addColumn<QString>("boxes");  // for the selected entry, "05     MK-82"

  // The pasted header names group 1 and pylons 2 8, yet the block lands in the group of the
  // clicked pylon, as the expectation in pasteReplacesTheCurrentGroup builds it.
  QTest::newRow("another group's header, by code and name, in the weapon list")
      << "group 1  pylons 2 8\n  slot 0  racks 3  04 AGM-65B\n  slot 1 racks 2 05 MK-82\n"
      << 4 << Focus::WeaponList << Block({{0, 4, 3}, {1, 5, 2}})
      << QStringList{"04     AGM-65B", "05     MK-82"}
      << "21 22 31 32 33 41 42 61 62 71 72 73 81 82";
  // The pasted block has two entries, so every other slot of the current group is emptied. The
  // leading "# one weapon" line shows comment lines are skipped.
  QTest::newRow("fewer weapons empty the rest, by name and id, on Read")
      << "# one weapon\ngroup 3\nslot 2 racks 1 MK-82\nslot 6 racks 0 id 146\n"
      << 6 << Focus::ReadButton << Block({{2, 5, 1}, {6, 146, 0}})
      << QStringList{"05     MK-82", "92     Weapon Rack"} << "21 22 31 32 33 41 61 71 72 73 81 82";
  // The group holds id -2 already, so it comes back without a question.
  QTest::newRow("odd slots kept byte for byte, on a rack box")
      << "group 0\n slot 31 racks 255 id -2\n slot 0 racks 9 id 0\n"
      << 3 << Focus::RackBox << Block({{0, 0, 9}, {31, -2, 255}}) << QStringList{} << "21 22 81 82";
  // The same paste also takes the JSON form, where a slot gives either a "code" string or an "id"
  // number.
  QTest::newRow("the JSON form")
      << R"({"format": "quorix-loadout", "version": 1, "groups": [{"group": 4, "slots": [)"
         R"({"slot": 1, "racks": 2, "code": "05"}, {"slot": 3, "racks": 1, "id": 9}]}]})"
      << 1 << Focus::WeaponList << Block({{1, 5, 2}, {3, 9, 1}})
      << QStringList{"05     MK-82", "09     AIM-54"} << "11 21 22 31 32 33 71 72 73 81 82 91";
  // A header with no slot lines pastes an empty block, so group 4 ends up with no entries.
  QTest::newRow("an empty group empties pylon 5")
      << "group 4  pylons 5\n"
      << 5 << Focus::WeaponList << loadout::TPylonBlock{} << QStringList{}
      << "21 22 31 32 33 71 72 73 81 82";
}

void Clipboard::pasteReplacesTheCurrentGroup() {
  QFETCH(QString, text);
  QFETCH(int, pylon);
  QFETCH(Focus, focus);
  QFETCH(loadout::TPylonBlock, block);
  QFETCH(QStringList, marks);
  QFETCH(QString, boxes);
  Session s;
  testsupport::Editor& editor = s.Editor;
  editor.ClickPylonLabel(pylon);
  editor.ClickText(4);
  QApplication::clipboard()->setText(text);

  Press(editor, focus, Qt::Key_V);

  // Only the current pylon's group is expected to change; every other group must still equal
  // SomeBlocks().
  const int g = testsupport::GroupOfPylon(pylon);
  loadout::BlockSet expected = SomeBlocks();
  expected[static_cast<std::size_t>(g)] = block;
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(expected));
  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(testsupport::MarkedTexts(editor), marks);
  QStringList boxNames;
  // "21 22" becomes {"Pylon21", "Pylon22"}, the object names of the rack boxes that should be
  // checked for the selected entry.
  for (const QString& box : boxes.split(' ', Qt::SkipEmptyParts)) boxNames << "Pylon" + box;
  QCOMPARE(testsupport::CheckedBoxes(editor), boxNames);

  editor.ClickSave();
  QVERIFY(editor.Answers().Boxes().empty());
  // Save must write each group's block to the file as shown, and leave every byte outside the
  // blocks untouched.
  for (int h = 0; h < loadout::GroupCount; ++h)
    QCOMPARE(Describe(s.File.BlockAt(h)), Describe(expected[static_cast<std::size_t>(h)]));
  QVERIFY2(s.File.OutsideBlocksUnchanged(), s.File.OutsideBlocksChanges().c_str());
}

void Clipboard::refusedPasteChangesNothing_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("box");

  // Every refusal shares this first line; the part after the newline says where and why the text
  // was refused.
  const QString cannot = "Cannot paste the clipboard\n";
  QTest::newRow("only blanks on the clipboard")
      << " \n\t\n"
      << cannot + "It holds no text: copy a group's load-out first (Ctrl+C)";
  QTest::newRow("a comment only")
      << "# nothing\n"
      << cannot +
             "Line 1, column 1: no group is named; a load-out names each group "
             "with a line such as \"group 0\"";
  QTest::newRow("two groups") << "group 1\n  slot 0 racks 3 04\n\ngroup 2\n"
                              << cannot +
                                     "Line 4, column 1: a second group; paste takes the "
                                     "load-out of one group";
  QTest::newRow("pylon 5 given other pylons")
      << "group 4  pylons 4 6\n"
      << cannot + "Line 1, column 10: group 4 is pylon 5, not 4 6";
  QTest::newRow("unknown weapon name") << "group 1\n  slot 0 racks 3 AGM-65Z\n"
                                       << cannot +
                                              "Line 2, column 18: no weapon is "
                                              "called \"AGM-65Z\"; did you mean \"AGM-65B\" "
                                              "(04), \"AGM-65A\" (12) or \"AGM-65D\" (13)?";
  QTest::newRow("a name several weapons share")
      << "group 1\nslot 0 racks 3 300 Gal Tank\n"
      << cannot +
             "Line 2, column 16: \"300 Gal Tank\" is the name of 2 weapons (48, B4); give "
             "its code";
  QTest::newRow("rack count beyond a byte")
      << "group 1\nslot 0 racks 256 05\n"
      << cannot + "Line 2, column 14: expected a rack count from 0 to 255, found \"256\"";
  QTest::newRow("some other text") << "Hello"
                                   << cannot +
                                          "Line 1, column 1: expected \"group\" or "
                                          "\"slot\", found \"Hello\"";
}

void Clipboard::refusedPasteChangesNothing() {
  QFETCH(QString, text);
  QFETCH(QString, box);
  Session s;
  testsupport::Editor& editor = s.Editor;
  // Pylon 3 selects a group and its marked entries are recorded, so the test can show a refused
  // paste leaves the list as it was.
  editor.ClickPylonLabel(3);
  const QStringList marks = testsupport::MarkedTexts(editor);
  QApplication::clipboard()->setText(text);
  // The answer is queued before the key press, so the modal error box is closed when it appears.
  editor.Answers().CloseBox();

  Press(editor, Focus::WeaponList, Qt::Key_V);

  testsupport::VerifyOnlyBox(editor.Answers(), "ERROR", box);
  // A wrong box already fails the row; returning here keeps the row to that one failure.
  if (QTest::currentTestFailed()) return;
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  QCOMPARE(testsupport::MarkedTexts(editor), marks);
}

// Nothing on the clipboard, whether no program holds it or one holds no text: Ctrl+V, wherever
// the focus is, and the menu's Paste, chosen by keys, say so and how to fill it.
void Clipboard::emptyClipboardSaysSo_data() {
  // cleared chooses between clear(), where no program holds the clipboard, and an empty text
  // someone does hold.
  QTest::addColumn<bool>("cleared");
  QTest::addColumn<bool>("fromMenu");
  QTest::addColumn<Focus>("focus");
  QTest::newRow("nobody holds it, Ctrl+V in the list") << true << false << Focus::WeaponList;
  QTest::newRow("nobody holds it, Ctrl+V on a rack box") << true << false << Focus::RackBox;
  QTest::newRow("empty text, Ctrl+V on Read") << false << false << Focus::ReadButton;
  QTest::newRow("nobody holds it, the menu's Paste") << true << true << Focus::WeaponList;
  QTest::newRow("empty text, the menu's Paste") << false << true << Focus::RackBox;
}

void Clipboard::emptyClipboardSaysSo() {
  QFETCH(bool, cleared);
  QFETCH(bool, fromMenu);
  QFETCH(Focus, focus);
  Session s;
  testsupport::Editor& editor = s.Editor;
  editor.ClickPylonLabel(3);
  const QStringList marks = testsupport::MarkedTexts(editor);
  if (cleared)
    QApplication::clipboard()->clear();
  else
    QApplication::clipboard()->setText(QString());
  editor.Answers().CloseBox();

  QWidget* target = Focused(editor, focus);
  target->setFocus();
  QTRY_VERIFY(target->hasFocus());
  if (fromMenu) {
    // Shift+F10 opens the context menu from the keyboard on the focused control.
    QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = editor.Form1().findChild<QMenu*>("ContextMenu");
    QTRY_VERIFY(menu && menu->isVisible());
    // Moves down until "Paste group" is the active item, stopping after 20 steps so a menu without
    // it cannot loop forever; the checks after the loop then fail.
    for (int down = 0;
         down < 20 && !(menu->activeAction() && menu->activeAction()->text() == "Paste group");
         ++down)
      QTest::keyClick(menu, Qt::Key_Down);
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->text(), QString("Paste group"));
    QTest::keyClick(menu, Qt::Key_Return);
  } else {
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
  }

  // The box is shown from an event handler, so this waits until every queued answer has been used
  // before checking what was shown.
  QTRY_VERIFY(editor.Answers().AllUsed());
  testsupport::VerifyOnlyBox(
      editor.Answers(), "ERROR",
      "Cannot paste the clipboard\nIt holds no text: copy a group's load-out first (Ctrl+C)");
  if (QTest::currentTestFailed()) return;
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  QCOMPARE(testsupport::MarkedTexts(editor), marks);
  // An empty clipboard must not enter the undo history, and Save must then write the file's
  // original bytes.
  QVERIFY(!editor.Document().CanUndo());
  editor.ClickSave();
  QVERIFY(s.File.Bytes() == s.File.Original());
}

void Clipboard::copiedGroupPastesIntoAnother() {
  Session s;
  testsupport::Editor& editor = s.Editor;
  editor.ClickPylonLabel(3);
  Press(editor, Focus::WeaponList, Qt::Key_C);
  editor.ClickPylonLabel(1);
  Press(editor, Focus::WeaponList, Qt::Key_V);
  editor.ClickSave();

  loadout::BlockSet expected = SomeBlocks();
  // Pylon 3 is in group 2 and pylon 1 in group 0, so group 0 takes group 2's block. The file must
  // then hold that block in both places.
  expected[0] = expected[2];
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(expected));
  QCOMPARE(s.File.BlockAt(0), expected[2]);
  QCOMPARE(s.File.BlockAt(2), expected[2]);
  QVERIFY2(s.File.OutsideBlocksUnchanged(), s.File.OutsideBlocksChanges().c_str());
}

void Clipboard::pasteIsOneUndoStep() {
  Session s;
  testsupport::Editor& editor = s.Editor;
  editor.ClickPylonLabel(4);
  const QStringList marks = testsupport::MarkedTexts(editor);
  QApplication::clipboard()->setText("group 0\nslot 0 racks 1 01\nslot 5 racks 2 05\n");
  Press(editor, Focus::WeaponList, Qt::Key_V);
  loadout::BlockSet pasted = SomeBlocks();
  // The paste lands in group 3, the group of pylon 4.
  pasted[3] = Block({{0, 1, 1}, {5, 5, 2}});
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(pasted));

  // One Ctrl+Z must undo the whole paste, blocks and marks alike, and one Ctrl+Y must bring all of
  // it back.
  Press(editor, Focus::WeaponList, Qt::Key_Z);

  QCOMPARE(Describe(editor.Document().Blocks()), Describe(SomeBlocks()));
  QCOMPARE(testsupport::MarkedTexts(editor), marks);
  Press(editor, Focus::WeaponList, Qt::Key_Y);
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(pasted));
  QCOMPARE(testsupport::MarkedTexts(editor), (QStringList{"01     AIM-7", "05     MK-82"}));
  editor.ClickSave();
  QCOMPARE(s.File.BlockAt(3), pasted[3]);
  QVERIFY2(s.File.OutsideBlocksUnchanged(), s.File.OutsideBlocksChanges().c_str());
}

// Paste, Import and a drop that bring an id no weapon has ask first, naming each such id and
// its line; No, the default, keeps the group, and Yes takes it. An id the file holds already
// (-2 here) is no news.
void Clipboard::unknownIdsAreAsked_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("yes");
  // Six rows: each of paste, import and drop, answered No and Yes.
  for (const char* how : {"paste", "import", "drop"}) {
    QTest::newRow(qPrintable(QString(how) + ", No")) << QString(how) << false;
    QTest::newRow(qPrintable(QString(how) + ", Yes")) << QString(how) << true;
  }
}

void Clipboard::unknownIdsAreAsked() {
  QFETCH(QString, how);
  QFETCH(bool, yes);
  Session s;
  testsupport::Editor& editor = s.Editor;
  editor.ClickPylonLabel(3);
  const QString loadout =
      "group 2\nslot 0 racks 3 05\nslot 1 racks 2 id 300\nslot 4 racks 255 id -2\n"
      "slot 7 racks 1 id 999\n";
  // Import and drop read this file beside the load data file; paste takes the same text from the
  // clipboard.
  const std::string file = s.File.Beside("typo.txt");
  QVERIFY(testsupport::StoreFile(file, loadout.toStdString()));
  bool defaultIsNo = false;
  QString asked;
  // Runs while the question is up and records whether No is its default button, as checked after
  // the action.
  const auto whileUp = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    defaultIsNo = box && box->defaultButton() && box->defaultButton()->text() == "&No";
  };
  // For import the file dialog's answer is queued before the Yes/No one, since the dialog comes
  // first.
  if (how == "import") editor.Answers().ChooseFile(QString::fromStdString(file));
  editor.Answers().PressButton(yes ? "&Yes" : "&No", whileUp);

  if (how == "paste") {
    QApplication::clipboard()->setText(loadout);
    Press(editor, Focus::WeaponList, Qt::Key_V);
  } else if (how == "import") {
    editor.PressKey(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  } else {
    testsupport::DropFile(editor.Form1(), file);
  }

  // Exactly one box must appear: the question, with no error box after it.
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  const QString from =
      how == "paste" ? QString("on the clipboard") : "in " + QString::fromStdString(file);
  QCOMPARE(editor.Answers().Boxes().front().Text,
           "The load-out " + from +
               " holds ids that no weapon has:\nline 3: id 300\nline 5: id 999\nThe list "
               "cannot show such a slot. Take these ids into the group?");
  QVERIFY(defaultIsNo);
  loadout::BlockSet expected = SomeBlocks();
  // On Yes, group 2 becomes the four pasted slots. On No it stays as read, and HasUnsavedChanges
  // must then be false.
  if (yes) expected[2] = Block({{0, 5, 3}, {1, 300, 2}, {4, -2, 255}, {7, 999, 1}});
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(expected));
  QCOMPARE(editor.Document().HasUnsavedChanges(), yes);
  editor.ClickSave();
  // After Save the file must hold the expected blocks, so No also leaves the file's group 2
  // unchanged.
  QCOMPARE(Describe(s.File.Blocks()), Describe(expected));
  QVERIFY2(s.File.OutsideBlocksUnchanged(), s.File.OutsideBlocksChanges().c_str());
}

// Notepad and other programs take the copy as lines of their system; a paste from either system's
// program is taken alike.
void Clipboard::copyWritesTheSystemsLineEndsAndPasteTakesEither_data() {
  QTest::addColumn<QString>("lineEnd");
  QTest::newRow("CRLF, as Windows programs write") << QStringLiteral("\r\n");
  QTest::newRow("LF, as Linux programs write") << QStringLiteral("\n");
}

void Clipboard::copyWritesTheSystemsLineEndsAndPasteTakesEither() {
  QFETCH(QString, lineEnd);
  Session s;
  testsupport::Editor& editor = s.Editor;
  editor.ClickPylonLabel(5);
  Press(editor, Focus::WeaponList, Qt::Key_C);
  // The copy is read back the way another program sees it, so each line must end in the system's
  // line end, the last line too.
  QCOMPARE(RawClipboard(), "group 4  pylons 5" + SystemLineEnd +
                               "  slot  3  racks   0  CB [blank... nothing?]" + SystemLineEnd);

  // The empty last item makes join() end the text with lineEnd, as a program writing whole lines
  // would.
  PutRawClipboard(
      QStringList{"group 1", "slot 0 racks 3 04", "slot 1 racks 2 05", ""}.join(lineEnd));
  Press(editor, Focus::WeaponList, Qt::Key_V);
  editor.ClickSave();

  loadout::BlockSet expected = SomeBlocks();
  // Pylon 5 is in group 4, so only that block takes the pasted slots, whichever line end they came
  // with.
  expected[4] = Block({{0, 4, 3}, {1, 5, 2}});
  QVERIFY(editor.Answers().Boxes().empty());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(expected));
  QCOMPARE(s.File.BlockAt(4), expected[4]);
  QVERIFY2(s.File.OutsideBlocksUnchanged(), s.File.OutsideBlocksChanges().c_str());
}

QWL_TEST_MAIN(Clipboard)
#include "tst_clipboard.moc"
