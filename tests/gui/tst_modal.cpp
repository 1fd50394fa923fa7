// SPDX-License-Identifier: GPL-3.0-or-later
// Under a question, and while Save waits for another program's lock, nothing reaches the windows:
// no click, key, drop, context menu, screen reader's action or close changes the document or the
// file; a menu entry chosen just before runs before them or not at all, never inside them.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>

#include "tests/support/BlockText.h"
#include "tests/support/Blocks.h"
#include "tests/support/ContextMenu.h"
#include "tests/support/Drag.h"
#include "tests/support/Editor.h"
#include "tests/support/FolderContents.h"
#include "tests/support/OtherProgramsSave.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowState.h"
#include "tests/support/WindowTexts.h"
#include "ui/CheckListBox.h"
#ifdef QWL_X11_INPUT
#include "tests/gui/X11Input.h"
#endif

using testsupport::Block;
using testsupport::ContextMenu;
using testsupport::Describe;
using testsupport::Q;

namespace {

// What a user, or a screen reader for one, might do to the main window.
enum class Act {
  ClickMark,
  ClickBox,
  ReadKey,
  Drop,
  ToggleEntry,
  ToggleBox,
  Close,
  MenuByMouse,    // a right click, then a click on Undo's entry
  MenuByKeys,     // Shift+F10, then Down to Undo's entry and Return
  MenuEntryPress  // a screen reader's press on Undo's entry of the menu, open or not
};

QAccessibleActionInterface* Actions(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->actionInterface() : nullptr;
}

QAccessibleActionInterface* EntryActions(ui::CheckListBox* list, int index) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
  if (!face || !face->tableInterface()) return nullptr;
  QAccessibleInterface* entry = face->tableInterface()->cellAt(index, 0);
  return entry ? entry->actionInterface() : nullptr;
}

// The entry as a screen reader finds it, among the menu's accessible children.
QAccessibleActionInterface* EntryPress(QMenu& menu, const QString& text) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&menu);
  for (int i = 0; face && i < face->childCount(); ++i) {
    QAccessibleInterface* entry = face->child(i);
    if (entry && entry->text(QAccessible::Name).startsWith(text)) return entry->actionInterface();
  }
  return nullptr;
}

bool HasEntryPress(testsupport::Editor& editor, const QString& text) {
  QMenu* menu = ContextMenu(editor);
  return menu && EntryPress(*menu, text);
}

void PressEntry(QMenu& menu, const QString& text) {
  if (QAccessibleActionInterface* press = EntryPress(menu, text))
    press->doAction(QAccessibleActionInterface::pressAction());
}

// Chooses the entry of the context menu the way `act` says; the menu may not open at all.
void ChooseFromMenu(Act act, testsupport::Editor& editor, const QString& text) {
  switch (act) {
    case Act::MenuByMouse: {
      QMenu* menu = testsupport::RightClickMenu(editor);
      if (!menu) return;
      if (QAction* action = testsupport::MenuEntry(*menu, text))
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      return;
    }
    case Act::MenuByKeys: {
      QWidget* focus = editor.Form1().focusWidget();
      QTest::keyClick(focus ? focus : &editor.Form1(), Qt::Key_F10, Qt::ShiftModifier);
      QMenu* menu = ContextMenu(editor);
      if (!menu || !menu->isVisible()) return;
      for (int step = 0;
           step < 20 && !(menu->activeAction() && menu->activeAction()->text().startsWith(text));
           ++step)
        QTest::keyClick(menu, Qt::Key_Down);
      QTest::keyClick(menu, Qt::Key_Return);
      return;
    }
    case Act::MenuEntryPress:
      if (QMenu* menu = ContextMenu(editor)) PressEntry(*menu, text);
      return;
    default: return;
  }
}

// As the window manager asks: through the window, which passes it to the widget.
void AskToClose(TForm1& form) {
  QCloseEvent close;
  QCoreApplication::sendEvent(form.windowHandle(), &close);
}

void Do(Act act, testsupport::Editor& editor, const std::string& dropped) {
  switch (act) {
    case Act::ClickMark: editor.ClickMark(40); break;
    case Act::ClickBox: editor.ClickBox(3, 1); break;
    case Act::ReadKey: {
      // The window a user types into is active; under a box the box is.
      if (QApplication::activeModalWidget() == nullptr) {
        editor.Form1().activateWindow();
        if (!QTest::qWaitForWindowActive(&editor.Form1(), 2000))
          qWarning("the main window is not active");
      }
      QWidget* focus = editor.Form1().focusWidget();
      QTest::keyClick(focus ? focus : &editor.Form1(), Qt::Key_R, Qt::ControlModifier);
      break;
    }
    case Act::Drop: testsupport::DropFile(editor.Form1(), dropped); break;
    case Act::ToggleEntry:
      if (auto* actions = EntryActions(editor.List(), 40))
        actions->doAction(QAccessibleActionInterface::toggleAction());
      break;
    case Act::ToggleBox:
      if (auto* actions = Actions(editor.Box(3, 1)))
        actions->doAction(QAccessibleActionInterface::toggleAction());
      break;
    case Act::Close: AskToClose(editor.Form1()); break;
    case Act::MenuByMouse:
    case Act::MenuByKeys:
    case Act::MenuEntryPress: ChooseFromMenu(act, editor, "Undo"); break;
  }
  // Whatever the action posted runs now, as it would just after.
  QCoreApplication::processEvents();
}

void AddActs() {
  QTest::addColumn<Act>("act");
  QTest::newRow("click on a mark") << Act::ClickMark;
  QTest::newRow("click on a rack box") << Act::ClickBox;
  QTest::newRow("Ctrl+R") << Act::ReadKey;
  QTest::newRow("drop of a load data file") << Act::Drop;
  QTest::newRow("screen reader's Toggle on an entry") << Act::ToggleEntry;
  QTest::newRow("screen reader's Toggle on a rack box") << Act::ToggleBox;
  QTest::newRow("close") << Act::Close;
  QTest::newRow("context menu by a right click") << Act::MenuByMouse;
  QTest::newRow("context menu by Shift+F10") << Act::MenuByKeys;
  QTest::newRow("screen reader's press on a menu entry") << Act::MenuEntryPress;
}

void AddMenuWays() {
  QTest::addColumn<Act>("act");
  QTest::newRow("by a right click and a click") << Act::MenuByMouse;
  QTest::newRow("by Shift+F10, Down and Return") << Act::MenuByKeys;
  QTest::newRow("by a screen reader's press in the open menu") << Act::MenuEntryPress;
}

// A group of 32 weapons: one more is refused with a box.
loadout::BlockSet FullGroup() {
  loadout::BlockSet blocks{};
  for (int slot = 0; slot < 32; ++slot) blocks[0].WeaponId[std::size_t(slot)] = slot + 1;
  for (auto& racks : blocks[0].Racks) racks = 1;
  blocks[2] = Block({{0, 60, 2}});
  return blocks;
}

loadout::BlockSet OtherBlocks() {
  loadout::BlockSet blocks{};
  blocks[4] = Block({{0, 77, 4}});
  return blocks;
}

}  // namespace

Q_DECLARE_METATYPE(Act)

class ModalTest : public QObject {
  Q_OBJECT

 private slots:
  void nothingReachesTheWindowUnderABox_data() { AddActs(); }
  void nothingReachesTheWindowUnderABox();
  void nothingReachesTheWindowDuringALockWait_data() { AddActs(); }
  void nothingReachesTheWindowDuringALockWait();
  void screenReadersClickFromBeforeTheWaitDoesNotRunInIt();
  void keysAndACloseDuringALockWaitAreNotAppliedAfterIt();
  void menuEntryJustBeforeAQuestionDoesNotRunUnderIt_data() { AddMenuWays(); }
  void menuEntryJustBeforeAQuestionDoesNotRunUnderIt();
  void menuEntryJustBeforeALockWaitDoesNotRunInIt_data() { AddMenuWays(); }
  void menuEntryJustBeforeALockWaitDoesNotRunInIt();
};

namespace {

// Pylons 3 and 7 chosen, and weapon 41 added to them: the window is edited, with a weapon of the
// group selected, so that a click on its mark or a rack box would change the load-out.
loadout::BlockSet EditGroupThree(testsupport::Editor& editor) {
  editor.ClickPylonLabel(3);
  editor.ClickMark(40);
  // The menu is built on first use; a screen reader's press needs its entries there.
  if (QMenu* menu = testsupport::RightClickMenu(editor)) menu->close();
  return editor.Document().Blocks();
}

// A screen reader presses an entry while the menu is open.
void OpenMenuFor(Act act, testsupport::Editor& editor) {
  if (act != Act::MenuEntryPress) return;
  if (!testsupport::RightClickMenu(editor)) qWarning("the context menu did not open");
}

}  // namespace

// Read asks whether to discard the edits; while its question is up the user, or a screen
// reader, acts on the main window, and then cancels.
void ModalTest::nothingReachesTheWindowUnderABox() {
  QFETCH(Act, act);
  testsupport::TempLoadFile file(1024, FullGroup(), 3);
  testsupport::TempLoadFile dropped(1024, OtherBlocks(), 4);
  QVERIFY(file.Made() && dropped.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  const loadout::BlockSet edited = EditGroupThree(editor);
  QVERIFY(edited != FullGroup());
  QVERIFY(HasEntryPress(editor, "Undo"));
  const QStringList racksShown = testsupport::CheckedBoxes(editor);
  bool enabledUnder = true;
  editor.Answers().PressButton("Cancel", [&] {
    enabledUnder = editor.Form1().isEnabled();
    Do(act, editor, dropped.Path());
  });

  editor.ClickRead();

  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  QVERIFY(!enabledUnder);
  QVERIFY(editor.Form1().isEnabled());
  QVERIFY(editor.Form1().isVisible());
  QCOMPARE(editor.Document().FileName(), file.Path());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(edited));
  QCOMPARE(testsupport::CheckedBoxes(editor), racksShown);
  QVERIFY(editor.Document().HasUnsavedChanges());
  QVERIFY(file.Bytes() == file.Original());
  QVERIFY(dropped.Bytes() == dropped.Original());
  QCOMPARE(testsupport::FolderEntries(file.Directory()), std::vector<std::string>{"quorix4.wld"});
}

// Save waits for another program's lock while the user, or a screen reader, acts on the main
// window; the save then writes what was edited before it, once, and nothing else happens.
void ModalTest::nothingReachesTheWindowDuringALockWait() {
  QFETCH(Act, act);
  testsupport::TempLoadFile file(1024, FullGroup(), 5);
  testsupport::TempLoadFile dropped(1024, OtherBlocks(), 6);
  QVERIFY(file.Made() && dropped.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  const loadout::BlockSet edited = EditGroupThree(editor);
  QVERIFY(edited != FullGroup());
  QVERIFY(HasEntryPress(editor, "Undo"));

  testsupport::OtherProgramsSave other(QWL_LOCK_HOLDER, file.Path(), 1200);
  QVERIFY(other.Locked());
  const QStringList racksShown = testsupport::CheckedBoxes(editor);
  bool done = false;
  bool enabledDuring = true;
  QTimer::singleShot(300, [&] {
    enabledDuring = editor.Form1().isEnabled();
    Do(act, editor, dropped.Path());
    done = true;
  });
  editor.ClickSave();

  QVERIFY(done);
  QVERIFY(!enabledDuring);
  QVERIFY(editor.Form1().isEnabled());
  QVERIFY(editor.Form1().isVisible());
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{0});
  QCOMPARE(editor.Document().FileName(), file.Path());
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(edited));
  QCOMPARE(Describe(file.Blocks()), Describe(edited));
  QCOMPARE(testsupport::CheckedBoxes(editor), racksShown);
  QVERIFY2(file.OutsideBlocksUnchanged(), file.OutsideBlocksChanges().c_str());
  QVERIFY(!editor.Document().HasUnsavedChanges());
  QVERIFY(dropped.Bytes() == dropped.Original());
}

// The screen reader's Toggle comes just before Save's click; its answer would run inside the
// wait, and opens no box there: it is refused.
void ModalTest::screenReadersClickFromBeforeTheWaitDoesNotRunInIt() {
  testsupport::TempLoadFile file(1024, FullGroup(), 7);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  const loadout::BlockSet edited = EditGroupThree(editor);
  editor.ClickPylonLabel(1);  // the full group: one more weapon is refused with a box

  testsupport::OtherProgramsSave other(QWL_LOCK_HOLDER, file.Path(), 1200);
  QVERIFY(other.Locked());
  QAccessibleActionInterface* actions = EntryActions(editor.List(), 45);
  QVERIFY(actions);
  actions->doAction(QAccessibleActionInterface::toggleAction());
  editor.ClickSave();

  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{0});
  QVERIFY(!editor.Checked(45));
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(edited));
  QCOMPARE(Describe(file.Blocks()), Describe(edited));
  QVERIFY(!editor.Document().HasUnsavedChanges());
}

// Keys and a close request come through the window system while Save waits for the lock, as a
// user's do; the rows above send theirs straight to the windows, which Qt never holds back.
// Nothing of them is applied after the wait: no weapon toggled, nothing undone, no quit.
void ModalTest::keysAndACloseDuringALockWaitAreNotAppliedAfterIt() {
#ifdef QWL_X11_INPUT
  if (!testsupport::OnX11()) QSKIP("needs an X server: gui_modal_x11 runs it on Xvfb");
  testsupport::TempLoadFile file(1024, FullGroup(), 10);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  const loadout::BlockSet edited = EditGroupThree(editor);
  editor.List()->setFocus();
  testsupport::OtherProgramsSave other(QWL_LOCK_HOLDER, file.Path(), 1200);
  QVERIFY(other.Locked());
  bool sent = false;
  QTimer::singleShot(300, [&] {
    testsupport::SendX11Key(editor.Form1(), 0x20, false);  // Space: toggles the current entry
    testsupport::SendX11Key(editor.Form1(), 0x7a, true);   // Ctrl+Z
    testsupport::SendX11Close(editor.Form1());
    sent = true;
  });
  editor.ClickSave();
  QTest::qWait(500);  // whatever the wait held back would come now

  QVERIFY(sent);
  QVERIFY(editor.Form1().isVisible());
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{0});
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(edited));
  QCOMPARE(Describe(file.Blocks()), Describe(edited));
  QVERIFY(!editor.Document().HasUnsavedChanges());
  // The same input after the wait reaches the window: what was sent is what a user's input does.
  testsupport::SendX11Key(editor.Form1(), 0x7a, true);
  QTRY_VERIFY(editor.Document().HasUnsavedChanges());
#else
  QSKIP("needs an X server and libxcb");
#endif
}

// Save chosen in the menu, and Read clicked before anything else runs: the save runs before the
// question or not at all, never while the question asks whether to save.
void ModalTest::menuEntryJustBeforeAQuestionDoesNotRunUnderIt() {
  QFETCH(Act, act);
  testsupport::TempLoadFile file(1024, FullGroup(), 8);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  EditGroupThree(editor);
  QVERIFY(HasEntryPress(editor, "Save"));
  OpenMenuFor(act, editor);
  std::vector<std::uint8_t> bytesUnder;
  loadout::BlockSet blocksUnder{};
  editor.Answers().PressButton("Cancel", [&] {
    QCoreApplication::processEvents();  // whatever was posted runs now, under the question
    bytesUnder = file.Bytes();
    blocksUnder = editor.Document().Blocks();
  });

  ChooseFromMenu(act, editor, "Save");
  const std::vector<std::uint8_t> bytesBefore = file.Bytes();
  const loadout::BlockSet blocksBefore = editor.Document().Blocks();
  const bool asked = editor.Document().HasUnsavedChanges();
  editor.ClickRead();
  QCoreApplication::processEvents();

  QCOMPARE(editor.Answers().Boxes().size(), std::size_t(asked ? 1 : 0));
  if (asked) {
    QVERIFY(bytesUnder == bytesBefore);
    QCOMPARE(Describe(blocksUnder), Describe(blocksBefore));
  }
  QVERIFY(editor.Form1().isEnabled());
  QCOMPARE(testsupport::FolderEntries(file.Directory()).size(),
           std::size_t(file.Bytes() == file.Original() ? 1 : 2));  // a save made its backup
}

// Undo chosen in the menu, and Save clicked before anything else runs: the undo comes before
// the save or not at all, never in its wait, and the file holds what the document says.
void ModalTest::menuEntryJustBeforeALockWaitDoesNotRunInIt() {
  QFETCH(Act, act);
  testsupport::TempLoadFile file(1024, FullGroup(), 9);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  EditGroupThree(editor);
  editor.ClickMark(41);  // a second edit: an undo leaves one to save
  QVERIFY(HasEntryPress(editor, "Undo"));
  OpenMenuFor(act, editor);
  testsupport::OtherProgramsSave other(QWL_LOCK_HOLDER, file.Path(), 1200);
  QVERIFY(other.Locked());

  ChooseFromMenu(act, editor, "Undo");
  const loadout::BlockSet blocksBefore = editor.Document().Blocks();
  editor.ClickSave();
  QCoreApplication::processEvents();

  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{0});
  QCOMPARE(Describe(editor.Document().Blocks()), Describe(blocksBefore));
  QCOMPARE(Describe(file.Blocks()), Describe(blocksBefore));
  QVERIFY(!editor.Document().HasUnsavedChanges());
  QVERIFY(editor.Form1().isEnabled());
}

QWL_TEST_MAIN(ModalTest)
#include "tst_modal.moc"
