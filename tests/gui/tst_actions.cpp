// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the main window is one action: its button, its key, its entry in the context
// menu and a screen reader all trigger that one action, which is disabled alike for all of them;
// and whatever command ran, the marker, the list and the Changes window show what the document
// says.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

#include "forms/ChangesWindow.h"
#include "loadout/LoadoutText.h"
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
using testsupport::Describe;
using testsupport::MenuEntry;
using testsupport::Q;
using testsupport::RightClickMenu;
using testsupport::TheChangesWindow;

namespace {

struct CommandCase {
  const char* Entry;    // the start of its menu entry's text
  QKeyCombination Key;  // none: it has no key
  const char* Button;   // none: it has no button
  const char* Heard;    // its key as AT-SPI's accelerator, which Orca speaks
};

const CommandCase Commands[] = {
    {"Read", Qt::ControlModifier | Qt::Key_R, "Button1", "<Control>r"},
    {"Save", Qt::ControlModifier | Qt::Key_S, "Button2", "<Control>s"},
    {"Update", Qt::ControlModifier | Qt::Key_U, "Button3", "<Control>u"},
    {"Open…", Qt::ControlModifier | Qt::Key_O, nullptr, "<Control>o"},
    {"Undo", Qt::ControlModifier | Qt::Key_Z, nullptr, "<Control>z"},
    {"Redo", Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z, nullptr, "<Control><Shift>z"},
    {"Copy group", Qt::ControlModifier | Qt::Key_C, nullptr, "<Control>c"},
    {"Paste group", Qt::ControlModifier | Qt::Key_V, nullptr, "<Control>v"},
    {"Import load-out…", Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_I, nullptr,
     "<Control><Shift>i"},
    {"Export load-out…", Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_E, nullptr,
     "<Control><Shift>e"},
    {"Changes", Qt::ControlModifier | Qt::Key_D, nullptr, "<Control>d"},
    {"Restore original…", QKeyCombination(), nullptr, nullptr},
    {"Help", QKeyCombination(Qt::Key_F1), nullptr, "F1"},
};

// What a screen reader is given as the key of the entry's press action: on AT-SPI no
// mnemonic, no path and the accelerator; on Windows the key as the menu shows it.
QStringList HeardKeys(const CommandCase& c) {
  if (c.Key == QKeyCombination()) return {};
#ifdef _WIN32
  return {QKeySequence(c.Key).toString(QKeySequence::NativeText)};
#else
  return {";;" + QString::fromLatin1(c.Heard)};
#endif
}

loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[1] = Block({{0, 5, 2}});
  blocks[2] = Block({{0, 2, 3}, {1, 42, 2}});
  return blocks;
}

// The window's action whose key is `key`; for a command without a key, the menu's entry.
QAction* ActionOf(testsupport::Editor& editor, const CommandCase& c) {
  for (QAction* action : editor.Form1().actions())
    if (c.Key != QKeyCombination() ? action->shortcuts().contains(QKeySequence(c.Key))
                                   : action->text().startsWith(QString::fromUtf8(c.Entry)))
      return action;
  return nullptr;
}

// A file read, six edits of which three are undone, a group on the clipboard and an original
// beside the file: every command can run, three times over.
struct Edited {
  Edited() : File(1024, SomeBlocks(), 3) {
    Editor.StartAndRead(Q(File.Path()));
    Editor.ClickPylonLabel(3);
    Editor.ClickMark(7);
    Editor.ClickSave();  // the original: the file as read
    for (int index = 8; index < 14; ++index) Editor.ClickMark(index);
    for (int undone = 0; undone < 3; ++undone) Editor.PressKey(Qt::Key_Z, Qt::ControlModifier);
    const loadout::GroupLoadout group{1, Block({{0, 11, 1}})};
    QGuiApplication::clipboard()->setText(QString::fromStdString(loadout::LoadoutText({group})));
    Editor.List()->setCurrentRow(7);  // weapon 8, loaded in group 2: Update finds its slot
  }
  testsupport::TempLoadFile File;
  testsupport::Editor Editor;
};

void AddCommands() {
  QTest::addColumn<int>("row");
  for (int row = 0; row < int(std::size(Commands)); ++row)
    QTest::newRow(Commands[row].Entry) << row;
}

// Every action of the window counted, so that a way which triggered another action, or two,
// shows.
struct Triggers {
  explicit Triggers(QWidget& window) {
    for (QAction* action : window.actions())
      Spies.push_back({action, std::make_unique<QSignalSpy>(action, &QAction::triggered)});
  }
  int Pending() const {
    int count = 0;
    for (const auto& each : Spies) count += int(each.second->count());
    return count;
  }
  /** the actions triggered since the last call, each as often as it was */
  QList<QAction*> Taken() {
    QList<QAction*> taken;
    for (auto& [action, spy] : Spies) {
      for (int i = 0; i < spy->count(); ++i) taken << action;
      spy->clear();
    }
    return taken;
  }
  std::vector<std::pair<QAction*, std::unique_ptr<QSignalSpy>>> Spies;
};

// What the document says, shown by a Changes window of its own made now.
QString ChangesAsTheDocumentSays(const loadout::Document& document) {
  ChangesWindow fresh(document);
  fresh.Refresh();
  return fresh.findChild<QPlainTextEdit*>("ChangeLines")->toPlainText();
}

// A closed popup stays the active window on the offscreen platform, where the window system
// would give the activation back to the window under it.
void ActivateMainWindow(testsupport::Editor& editor) {
  editor.Form1().windowHandle()->requestActivate();
  QTRY_VERIFY(QApplication::activeWindow() == &editor.Form1());
}

}  // namespace

class ActionsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyWayTriggersTheOneAction_data() { AddCommands(); }
  void everyWayTriggersTheOneAction();
  void disabledAlikeForEveryWay();
  void everyCommandLeavesTheWindowAsTheDocumentSays_data() { AddCommands(); }
  void everyCommandLeavesTheWindowAsTheDocumentSays();
};

void ActionsTest::everyWayTriggersTheOneAction() {
  QFETCH(int, row);
  const CommandCase& c = Commands[row];
  Edited s;
  QVERIFY(s.File.Made());
  QAction* action = ActionOf(s.Editor, c);
  QVERIFY(action);
  Triggers triggers(s.Editor.Form1());
  const QList<QAction*> once{action};

  QMenu* menu = RightClickMenu(s.Editor);
  QVERIFY(menu);
  QAction* entry = MenuEntry(*menu, QString::fromUtf8(c.Entry));
  QCOMPARE(entry, action);
  QVERIFY(entry->isEnabled());
  testsupport::ClickEntry(*menu, *entry);
  QCOMPARE(triggers.Taken(), once);
  ActivateMainWindow(s.Editor);

  if (c.Key != QKeyCombination()) {
    QCOMPARE(action->shortcut(), QKeySequence(c.Key));  // as the menu shows it
    s.Editor.PressKey(c.Key.key(), c.Key.keyboardModifiers());
    QCoreApplication::processEvents();
    QCOMPARE(triggers.Taken(), once);
  }
  if (c.Button) {
    QPushButton* button = s.Editor.Button(c.Button);
    QCOMPARE(button->text(), action->text());
    s.Editor.ClickButton(c.Button);
    QCOMPARE(triggers.Taken(), once);
    // A screen reader presses the button as it names it.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    QVERIFY(face && face->actionInterface());
    QCOMPARE(face->text(QAccessible::Name), action->text());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(triggers.Pending() > 0);  // a button pressed so shows its press first
    QCOMPARE(triggers.Taken(), once);
  }
  // The menu's entry pressed by a screen reader.
  menu = RightClickMenu(s.Editor);
  QVERIFY(menu);
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
  QAccessibleInterface* entryFace = nullptr;
  for (int i = 0; face && i < face->childCount(); ++i)
    if (face->child(i)->text(QAccessible::Name).startsWith(QString::fromUtf8(c.Entry)))
      entryFace = face->child(i);
  QVERIFY(entryFace && entryFace->actionInterface());
  QCOMPARE(entryFace->role(), QAccessible::MenuItem);
  QCOMPARE(entryFace->parent(), face);
  QCOMPARE(face->indexOfChild(entryFace), int(menu->actions().indexOf(action)));
  QCOMPARE(entryFace->actionInterface()->actionNames(),
           QStringList{QAccessibleActionInterface::pressAction()});
  QCOMPARE(
      entryFace->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
      HeardKeys(c));
  entryFace->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  QCOMPARE(triggers.Taken(), once);
}

// Before any Read nothing can be undone, redone or restored, even with nothing on the clipboard:
// those actions are off, their keys do nothing and their entries are off; once they can run,
// all are on again. A button is on and off with its action.
void ActionsTest::disabledAlikeForEveryWay() {
  QGuiApplication::clipboard()->clear();
  testsupport::Editor editor;
  editor.Start({});
  const auto check = [&editor](const QStringList& off) {
    QMenu* menu = RightClickMenu(editor);
    QVERIFY(menu);
    QStringList offNow;
    for (const CommandCase& c : Commands) {
      QAction* action = ActionOf(editor, c);
      QVERIFY2(action, c.Entry);
      QCOMPARE(MenuEntry(*menu, QString::fromUtf8(c.Entry)), action);
      if (!action->isEnabled()) offNow << c.Entry;
      if (c.Button) QCOMPARE(editor.Button(c.Button)->isEnabled(), action->isEnabled());
    }
    menu->close();
    QCOMPARE(offNow, off);
    Triggers triggers(editor.Form1());
    for (const CommandCase& c : Commands) {
      QAction* action = ActionOf(editor, c);
      if (action->isEnabled() || c.Key == QKeyCombination()) continue;
      editor.PressKey(c.Key.key(), c.Key.keyboardModifiers());
      QCOMPARE(triggers.Taken(), QList<QAction*>());
    }
  };
  check({"Undo", "Redo", "Restore original…"});

  testsupport::TempLoadFile file(1024, SomeBlocks(), 4);
  QVERIFY(file.Made());
  editor.Form1().ReadFile(file.Path());
  editor.ClickPylonLabel(3);
  editor.ClickMark(7);
  editor.ClickSave();
  editor.ClickMark(8);
  editor.ClickMark(9);
  editor.PressKey(Qt::Key_Z, Qt::ControlModifier);
  QGuiApplication::clipboard()->setText("pylon 3: 05");
  check({});
}

// Each command run by its key, or its entry where it has none, with its questions answered and
// its dialogs given a file: afterwards the marker says whether anything is unsaved, and the
// Changes window shows what a new one on the document shows.
void ActionsTest::everyCommandLeavesTheWindowAsTheDocumentSays() {
  QFETCH(int, row);
  const CommandCase& c = Commands[row];
  Edited s;
  QVERIFY(s.File.Made());
  const std::string loadoutFile = s.File.Directory() + "/group.txt";
  const loadout::GroupLoadout imported{0, Block({{0, 10, 1}})};
  QVERIFY(testsupport::StoreFile(loadoutFile, loadout::LoadoutText({imported})));
  s.Editor.PressKey(Qt::Key_D, Qt::ControlModifier);
  QTRY_VERIFY(TheChangesWindow() && TheChangesWindow()->isVisible());
  s.Editor.Form1().activateWindow();
  const QString entry = QString::fromUtf8(c.Entry);
  if (entry == "Read") s.Editor.Answers().PressButton("&Discard");
  if (entry == "Open…") s.Editor.Answers().ChooseFile(Q(s.File.Path()));
  if (entry == "Import load-out…") s.Editor.Answers().ChooseFile(Q(loadoutFile));
  if (entry == "Export load-out…")
    s.Editor.Answers().ChooseFile(Q(s.File.Directory() + "/out.txt"));
  if (entry == "Restore original…") s.Editor.Answers().PressButton("&Restore");

  if (c.Key != QKeyCombination()) {
    s.Editor.PressKey(c.Key.key(), c.Key.keyboardModifiers());
  } else {
    QMenu* menu = RightClickMenu(s.Editor);
    QVERIFY(menu);
    testsupport::ClickEntry(*menu, *MenuEntry(*menu, entry));
  }
  QCoreApplication::processEvents();

  QVERIFY(s.Editor.Answers().AllUsed());
  const loadout::Document& document = s.Editor.Document();
  QCOMPARE(s.Editor.Form1().isWindowModified(), document.HasUnsavedChanges());
  QCOMPARE(testsupport::ShownTitle(s.Editor.Form1()),
           document.HasUnsavedChanges() ? testsupport::ModifiedTitle : testsupport::PlainTitle);
  // A Read leaves the list's marks as they were until a pylon number is clicked.
  if (entry == "Read") s.Editor.ClickPylonLabel(3);
  QList<int> marks;
  const auto bits = document.Loadout().GroupMarks(s.Editor.Form1().View().CurrentGroup);
  for (int index = 0; index < loadout::WeaponCount; ++index)
    if (bits[index]) marks << index;
  QCOMPARE(testsupport::MarkedIndexes(s.Editor), marks);
  QTRY_COMPARE(TheChangesWindow()->findChild<QPlainTextEdit*>("ChangeLines")->toPlainText(),
               ChangesAsTheDocumentSays(document));
}

QWL_TEST_MAIN(ActionsTest)
#include "tst_actions.moc"
