// SPDX-License-Identifier: GPL-3.0-or-later
// Our controls and windows as Qt's accessibility layer hands them to a screen reader: what
// they are, what they say, what their actions do, and which changes they tell of. Run in the
// AT-SPI session of tests/atspi (run-atspi-session), on the X server there.
#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "tests/support/TestMain.h"
#include "ui/CheckListBox.h"
#include "ui/Label.h"
#include "ui/Notice.h"

namespace {

struct Told {
  QAccessible::Event Type;
  QObject* Object;
  int Child;
  bool CheckedChanged;
  QString Name;
};

std::vector<Told>& Heard() {
  static std::vector<Told> heard;
  return heard;
}

// Stands in for the platform's bridge: every event Qt would pass on is kept here.
void Hear(QAccessibleEvent* event) {
  bool checkedChanged = false;
  if (event->type() == QAccessible::StateChanged)
    checkedChanged = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked;
  QAccessibleInterface* face = event->accessibleInterface();
  Heard().push_back({event->type(), event->object(), event->child(), checkedChanged,
                     face ? face->text(QAccessible::Name) : QString()});
}

int CountHeard(QAccessible::Event type, QObject* object, int child = -1) {
  int count = 0;
  for (const Told& told : Heard())
    count += told.Type == type && told.Object == object && told.Child == child ? 1 : 0;
  return count;
}

QAccessibleInterface* Face(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QAccessibleInterface* Entry(ui::CheckListBox& list, int row) {
  QAccessibleInterface* face = Face(&list);
  return face && face->tableInterface() ? face->tableInterface()->cellAt(row, 0) : nullptr;
}

void MakeEntries(ui::CheckListBox& list) {
  list.SetItems({"01     one", "02     two", "03     three", "04     four", "05     five"});
  list.resize(200, 120);
  list.show();
  QVERIFY(QTest::qWaitForWindowExposed(&list));
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void entriesAreCheckBoxesInTheListWithTheirMark();
  void toggleIsAClickOnTheMark();
  void everyChangeOfAMarkIsTold();
  void focusMovesOntoCheckBoxEntries();
  void selectingARowIsSelectingTheEntry();
  void clickableLabelIsAButtonWithKeysAndCheckedState();
  void labelNobodyClicksReadsAsWhatItShows();
  void plainWindowIsAFrameThatTellsItsTitle();
  void noticeIsNewsToldEachTimeItComes();
};

// Qt passes events on only while a screen reader's bridge is active, as it is in the AT-SPI
// session this test runs in; the events then come here instead of to the bridge.
void AccessibilityTest::init() {
  QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "Qt's AT-SPI bridge did not become active",
                            20000);
  Heard().clear();
  QAccessible::installUpdateHandler(Hear);
}

void AccessibilityTest::cleanup() { QAccessible::installUpdateHandler(nullptr); }

void AccessibilityTest::entriesAreCheckBoxesInTheListWithTheirMark() {
  ui::CheckListBox list;
  MakeEntries(list);
  list.SetChecked(1, true);
  QAccessibleInterface* face = Face(&list);
  QVERIFY(face);
  QCOMPARE(face->role(), QAccessible::List);
  QCOMPARE(face->childCount(), 5);
  for (int row = 0; row < 5; ++row) {
    QAccessibleInterface* entry = Entry(list, row);
    QVERIFY(entry);
    QCOMPARE(face->child(row), entry);
    QCOMPARE(face->indexOfChild(entry), row);
    QCOMPARE(entry->parent(), face);
    QCOMPARE(entry->role(), QAccessible::CheckBox);
    QCOMPARE(entry->text(QAccessible::Name), list.item(row)->text());
    QVERIFY(entry->state().checkable);
    QCOMPARE(bool(entry->state().checked), row == 1);
    QVERIFY(entry->actionInterface());
    QCOMPARE(entry->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::toggleAction()});
    QCOMPARE(entry->tableCellInterface()->rowIndex(), row);
  }
  QCOMPARE(face->childAt(Entry(list, 3)->rect().center().x(), Entry(list, 3)->rect().center().y()),
           Entry(list, 3));
}

// The click handler runs once, after the mark changed, with the entry selected.
void AccessibilityTest::toggleIsAClickOnTheMark() {
  ui::CheckListBox list;
  MakeEntries(list);
  std::vector<std::pair<int, bool>> clicks;
  connect(&list, &ui::CheckListBox::Click, &list,
          [&] { clicks.emplace_back(list.ItemIndex(), list.Checked(list.ItemIndex())); });

  Entry(list, 2)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QTRY_COMPARE(clicks.size(), std::size_t(1));
  QCOMPARE(clicks[0], std::make_pair(2, true));
  QVERIFY(Entry(list, 2)->state().checked);
  QVERIFY(Entry(list, 2)->state().selected);

  Entry(list, 2)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QTRY_COMPARE(clicks.size(), std::size_t(2));
  QCOMPARE(clicks[1], std::make_pair(2, false));
  QVERIFY(!list.Checked(2));
}

// Whoever changed it: the program, the keyboard or a click on the mark.
void AccessibilityTest::everyChangeOfAMarkIsTold() {
  ui::CheckListBox list;
  MakeEntries(list);
  const auto toldChecked = [&](int row) {
    int count = 0;
    for (const Told& told : Heard())
      count += told.Type == QAccessible::StateChanged && told.Object == &list &&
                       told.Child == row && told.CheckedChanged
                   ? 1
                   : 0;
    return count;
  };

  list.SetChecked(3, true);
  QCOMPARE(toldChecked(3), 1);
  list.SetChecked(3, true);
  QCOMPARE(toldChecked(3), 1);  // no change, nothing told
  list.SetChecked(3, false);
  QCOMPARE(toldChecked(3), 2);

  int clicks = 0;
  connect(&list, &ui::CheckListBox::Click, &list, [&] { ++clicks; });
  list.setFocus();
  list.setCurrentRow(1);
  clicks = 0;
  QTest::keyClick(&list, Qt::Key_Space);
  QVERIFY(list.Checked(1));
  QCOMPARE(toldChecked(1), 1);
  QCOMPARE(clicks, 1);  // Space is a click on the mark
  QTest::keyClick(&list, Qt::Key_Return);
  QVERIFY(!list.Checked(1));
  QCOMPARE(toldChecked(1), 2);
  QCOMPARE(clicks, 2);

  list.ClickMark(4);
  QCOMPARE(toldChecked(4), 1);
  QCOMPARE(clicks, 3);
}

// What a screen reader reads when the focus moves onto an entry: a check box, with its state.
void AccessibilityTest::focusMovesOntoCheckBoxEntries() {
  QWidget window;
  ui::CheckListBox list(&window);
  list.SetItems({"01     one", "02     two", "03     three"});
  list.SetChecked(2, true);
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  list.setFocus(Qt::TabFocusReason);
  Heard().clear();

  QTest::keyClick(&list, Qt::Key_Down);
  QTest::keyClick(&list, Qt::Key_Down);
  QCOMPARE(list.ItemIndex(), 2);
  QVERIFY(CountHeard(QAccessible::Focus, &list, 2) >= 1);
  const auto focused = std::find_if(Heard().rbegin(), Heard().rend(), [](const Told& told) {
    return told.Type == QAccessible::Focus;
  });
  QCOMPARE(focused->Name, QString("03     three"));
  QAccessibleInterface* entry = Entry(list, 2);
  QCOMPARE(entry->role(), QAccessible::CheckBox);
  QVERIFY(entry->state().focused);
  QVERIFY(entry->state().checked);
  QVERIFY(!Entry(list, 1)->state().focused);
  QVERIFY(!Entry(list, 1)->state().checked);
  QCOMPARE(Face(&list)->focusChild(), entry);

  Heard().clear();
  QTest::keyClick(&list, Qt::Key_Space);
  QVERIFY(!entry->state().checked);
  QVERIFY(std::any_of(Heard().begin(), Heard().end(), [](const Told& told) {
    return told.Type == QAccessible::StateChanged && told.Child == 2 && told.CheckedChanged;
  }));
}

void AccessibilityTest::selectingARowIsSelectingTheEntry() {
  ui::CheckListBox list;
  MakeEntries(list);
  int clicks = 0;
  connect(&list, &ui::CheckListBox::Click, &list, [&] { ++clicks; });
  QAccessibleTableInterface* table = Face(&list)->tableInterface();
  QVERIFY(table->selectRow(3));
  QTRY_COMPARE(list.ItemIndex(), 3);
  QCOMPARE(clicks, 1);
  QVERIFY(table->isRowSelected(3));
  QCOMPARE(table->selectedRows(), QList<int>{3});
  QVERIFY(!list.Checked(3));
}

void AccessibilityTest::clickableLabelIsAButtonWithKeysAndCheckedState() {
  QWidget window;
  auto* label = new ui::Label(&window);
  label->setText("3");
  label->setAccessibleName("Pylon 3");
  label->SetKeyBinding("Alt+3");
  int presses = 0;
  connect(label, &ui::Label::Click, &window, [&] { ++presses; });
  window.show();

  QAccessibleInterface* face = Face(label);
  QCOMPARE(face->role(), QAccessible::Button);
  QCOMPARE(face->text(QAccessible::Name), QString("Pylon 3"));
  const QString press = QAccessibleActionInterface::pressAction();
  QCOMPARE(face->actionInterface()->keyBindingsForAction(press), QStringList{"Alt+3"});
  face->actionInterface()->doAction(press);
  QCOMPARE(presses, 1);

  QVERIFY(face->state().checkable);
  QVERIFY(!face->state().checked);
  label->SetChecked(true);
  QVERIFY(face->state().checked);
  QCOMPARE(CountHeard(QAccessible::StateChanged, label), 1);
  QVERIFY(Heard().back().CheckedChanged);
  label->SetChecked(true);
  QCOMPARE(CountHeard(QAccessible::StateChanged, label), 1);
  label->SetChecked(false);
  QVERIFY(!face->state().checked);
  QCOMPARE(CountHeard(QAccessible::StateChanged, label), 2);
}

void AccessibilityTest::labelNobodyClicksReadsAsWhatItShows() {
  QWidget window;
  auto* label = new ui::Label(&window);
  label->setAccessibleDescription("Selected weapon");
  label->setText(" ");
  window.show();

  QAccessibleInterface* face = Face(label);
  QCOMPARE(face->role(), QAccessible::StaticText);
  QVERIFY(!face->actionInterface() || face->actionInterface()->actionNames().isEmpty());
  QCOMPARE(face->text(QAccessible::Description), QString("Selected weapon"));
  QCOMPARE(face->text(QAccessible::Name), QString("Selected weapon"));  // it shows a blank
  Heard().clear();
  label->setText("05     MK-82");
  QCOMPARE(face->text(QAccessible::Name), QString("05     MK-82"));
  QVERIFY(face->textInterface());
  QCOMPARE(face->textInterface()->text(0, face->textInterface()->characterCount()),
           QString("05     MK-82"));
  QCOMPARE(face->textInterface()->text(0, 2), QString("05"));
  QCOMPARE(CountHeard(QAccessible::NameChanged, label), 1);
  QCOMPARE(Heard().back().Name, QString("05     MK-82"));
}

// Named by its title, with the unsaved-changes marker in words, since a screen reader speaks
// no "*"; each change of that name is told once.
void AccessibilityTest::plainWindowIsAFrameThatTellsItsTitle() {
  QWidget window;
  window.setWindowTitle("Editor[*]");
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QAccessibleInterface* face = Face(&window);
  QCOMPARE(face->role(), QAccessible::Window);
  QCOMPARE(face->text(QAccessible::Name), QString("Editor"));

  Heard().clear();
  window.setWindowModified(true);
  QCOMPARE(CountHeard(QAccessible::NameChanged, &window), 1);
  QCOMPARE(Heard().back().Name, QString("Editor, unsaved changes"));
  window.setWindowModified(true);
  QCOMPARE(CountHeard(QAccessible::NameChanged, &window), 1);
  window.setWindowModified(false);
  QCOMPARE(CountHeard(QAccessible::NameChanged, &window), 2);
  QCOMPARE(Heard().back().Name, QString("Editor"));
  window.setWindowTitle("Other[*]");
  QCOMPARE(CountHeard(QAccessible::NameChanged, &window), 3);

  // A plain widget inside a window stays what Qt makes of it.
  auto* inner = new QWidget(&window);
  QCOMPARE(Face(inner)->role(), QAccessible::Client);
}

// Orca speaks a notification when it becomes showing: each piece of news, the same words again
// too, comes as one hide and one show, and the show carries the news as the name.
void AccessibilityTest::noticeIsNewsToldEachTimeItComes() {
  QWidget window;
  window.resize(300, 100);
  auto* notice = new ui::Notice(&window, QRect(10, 60, 280, 24));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QAccessibleInterface* face = Face(notice);
  QCOMPARE(face->role(), QAccessible::Notification);
  QCOMPARE(face->text(QAccessible::Description), QString());

  Heard().clear();
  notice->Tell("Saved quorix4.wld");
  notice->Tell("Saved quorix4.wld");
  std::vector<QString> shown;
  int hidden = 0;
  for (const Told& told : Heard()) {
    if (told.Object != notice) continue;
    if (told.Type == QAccessible::ObjectShow) shown.push_back(told.Name);
    hidden += told.Type == QAccessible::ObjectHide ? 1 : 0;
  }
  QCOMPARE(shown, std::vector<QString>({"Saved quorix4.wld", "Saved quorix4.wld"}));
  QCOMPARE(hidden, 1);  // the first Tell found it hidden already
  QCOMPARE(face->text(QAccessible::Name), QString("Saved quorix4.wld"));
  QCOMPARE(face->text(QAccessible::Description), QString());
}

QWL_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
