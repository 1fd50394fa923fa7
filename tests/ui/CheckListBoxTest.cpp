// SPDX-License-Identifier: GPL-3.0-or-later
// When the check list box runs Click(), and what marks and selection it leaves.
#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QWindow>

#include "tests/support/TestMain.h"
#include "ui/CheckListBox.h"

namespace {

// Each way a test acts on the list, carried out by Act. Key and HeldKey send the row's key to the
// list, and the others act on or around the row's target entry.
enum class Action {
  ClickMark,
  ClickText,
  RightClickText,
  RightClickMark,
  DoubleClickMark,
  Key,
  HeldKey,  // a key press that repeats, as a held key sends
  SetChecked,
  ClickBelowEntries,
  DragToOther,
  ReleaseOffEntries,
  DragOffEntries,
};

// The number of rows made in clickRunsAsTheUserChangesEntries. BelowEntries uses it to find the
// last row, so any list it measures needs at least this many entries.
constexpr int EntryCount = 8;

// Finds the centre of a row's check indicator: it fills a view item option for an item with a mark
// and text in that row's rectangle, then asks the list's style where the indicator goes, so the
// point follows the style in use rather than a fixed offset.
QPoint MarkPoint(const ui::CheckListBox& list, int row) {
  QStyleOptionViewItem option;
  option.initFrom(list.viewport());
  option.rect = list.visualItemRect(list.item(row));
  option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
  option.text = list.item(row)->text();
  return list.style()
      ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list)
      .center();
}

// A point on a row's text, two thirds across the row at its vertical centre; a row 120 pixels wide
// starting at x 0 gives x 80.
QPoint TextPoint(const ui::CheckListBox& list, int row) {
  const QRect rect = list.visualItemRect(list.item(row));
  return {rect.left() + rect.width() * 2 / 3, rect.center().y()};
}

// A point 20 pixels under the last entry, on no entry but still in the viewport. In
// clickRunsAsTheUserChangesEntries, eight 13-pixel rows end near y 104 of a list 233 high, so the
// point sits near y 123.
QPoint BelowEntries(const ui::CheckListBox& list) {
  const QRect last = list.visualItemRect(list.item(EntryCount - 1));
  return {last.center().x(), last.bottom() + 20};
}

}  // namespace

// Lets Action be held in a QVariant, which QTest::addColumn and QFETCH need for the action column.
Q_DECLARE_METATYPE(Action)

class CheckListBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void clickRunsAsTheUserChangesEntries_data();
  void clickRunsAsTheUserChangesEntries();
  void keyboardFocusAloneSelectsNothing();  // until Space clicks its mark
  void entriesHaveTheirFixedHeight();

 private:
  // Performs one Action on the shown list; key matters only for Key and HeldKey, and target only
  // for the rest.
  void Act(ui::CheckListBox& list, Action action, int key, int target);
};

void CheckListBoxTest::Act(ui::CheckListBox& list, Action action, int key, int target) {
  QWidget* viewport = list.viewport();
  switch (action) {
    case Action::ClickMark:
      QTest::mouseClick(viewport, Qt::LeftButton, {}, MarkPoint(list, target));
      break;
    case Action::ClickText:
      QTest::mouseClick(viewport, Qt::LeftButton, {}, TextPoint(list, target));
      break;
    case Action::RightClickText:
      QTest::mouseClick(viewport, Qt::RightButton, {}, TextPoint(list, target));
      break;
    case Action::RightClickMark:
      QTest::mouseClick(viewport, Qt::RightButton, {}, MarkPoint(list, target));
      break;
    // The point is mapped from viewport to window coordinates, because this call goes to the
    // window's QWindow and not to the viewport widget.
    case Action::DoubleClickMark:  // through the window: press, release, press, double click,
                                   // release
      QTest::mouseDClick(list.window()->windowHandle(), Qt::LeftButton, {},
                         viewport->mapTo(list.window(), MarkPoint(list, target)));
      break;
    case Action::Key: QTest::keyClick(&list, Qt::Key(key)); break;
    // Sends a single press flagged as auto-repeated, with no release, as the later presses of a
    // held key arrive; the data row expects no change and no Click from it.
    case Action::HeldKey: {
      QKeyEvent repeated(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
      QApplication::sendEvent(&list, &repeated);
      break;
    }
    // Flips the target's mark through the program's own call rather than as a user, so Click is
    // expected not to run.
    case Action::SetChecked: list.SetChecked(target, !list.Checked(target)); break;
    case Action::ClickBelowEntries:
      QTest::mouseClick(viewport, Qt::LeftButton, {}, BelowEntries(list));
      break;
    // Needs a target of at least 1, since the press lands on target - 1; the data row uses 4, so
    // it presses on 3.
    case Action::DragToOther:  // pressed on the entry above the target, released on the target
      QTest::mousePress(viewport, Qt::LeftButton, {}, TextPoint(list, target - 1));
      QTest::mouseMove(viewport, TextPoint(list, target));
      QTest::mouseRelease(viewport, Qt::LeftButton, {}, TextPoint(list, target));
      break;
    case Action::DragOffEntries:
      QTest::mousePress(viewport, Qt::LeftButton, {}, TextPoint(list, target));
      QTest::mouseMove(viewport, BelowEntries(list));
      QTest::mouseRelease(viewport, Qt::LeftButton, {}, BelowEntries(list));
      break;
    // Unlike DragOffEntries, no move comes between press and release, so only the release lands
    // off the entries.
    case Action::ReleaseOffEntries:
      QTest::mousePress(viewport, Qt::LeftButton, {}, TextPoint(list, target));
      QTest::mouseRelease(viewport, Qt::LeftButton, {}, BelowEntries(list));
      break;
  }
}

// Each row gives an action, the target's mark before and after, how many times Click runs, and the
// selection left. For example, a double click on mark 3 toggles it twice, so false stays false
// with 2 runs.
void CheckListBoxTest::clickRunsAsTheUserChangesEntries_data() {
  QTest::addColumn<Action>("action");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("selectedBefore");  // -1: none
  QTest::addColumn<int>("target");          // the entry acted on, or the one a key moves to
  QTest::addColumn<bool>("checkedBefore");
  QTest::addColumn<bool>("checkedAfter");
  QTest::addColumn<int>("clicks");
  QTest::addColumn<int>("selectedAfter");

  const int none = -1;
  const int noKey = 0;
  // clang-format off
  QTest::newRow("click on the mark of a new entry checks it, runs once")
      << Action::ClickMark << noKey << none << 2 << false << true << 1 << 2;
  QTest::newRow("click on the mark of a checked entry unchecks it")
      << Action::ClickMark << noKey << 5 << 3 << true << false << 1 << 3;
  QTest::newRow("click on the mark of the selected entry toggles, runs once")
      << Action::ClickMark << noKey << 2 << 2 << false << true << 1 << 2;
  QTest::newRow("click on the text selects, mark unchanged")
      << Action::ClickText << noKey << none << 4 << true << true << 1 << 4;
  QTest::newRow("click on the text of the selected entry runs again")
      << Action::ClickText << noKey << 4 << 4 << false << false << 1 << 4;
  QTest::newRow("arrow down selects the next entry, runs once")
      << Action::Key << int(Qt::Key_Down) << 1 << 2 << false << false << 1 << 2;
  QTest::newRow("arrow up selects the entry above")
      << Action::Key << int(Qt::Key_Up) << 3 << 2 << true << true << 1 << 2;
  QTest::newRow("home selects the first entry")
      << Action::Key << int(Qt::Key_Home) << 5 << 0 << false << false << 1 << 0;
  QTest::newRow("end selects the last entry")
      << Action::Key << int(Qt::Key_End) << 2 << EntryCount - 1 << false << false << 1 << EntryCount - 1;
  QTest::newRow("page down selects further down")
      << Action::Key << int(Qt::Key_PageDown) << 0 << EntryCount - 1 << false << false << 1 << EntryCount - 1;
  QTest::newRow("arrow down on the last entry changes nothing, runs nothing")
      << Action::Key << int(Qt::Key_Down) << EntryCount - 1 << EntryCount - 1 << false << false << 0 << EntryCount - 1;
  QTest::newRow("space is a click on the selected entry's mark")
      << Action::Key << int(Qt::Key_Space) << 2 << 2 << false << true << 1 << 2;
  QTest::newRow("space unchecks the selected mark, runs once")
      << Action::Key << int(Qt::Key_Space) << 6 << 6 << true << false << 1 << 6;
  QTest::newRow("return is a click on the selected entry's mark")
      << Action::Key << int(Qt::Key_Return) << 3 << 3 << false << true << 1 << 3;
  QTest::newRow("enter unchecks the selected mark, runs once")
      << Action::Key << int(Qt::Key_Enter) << 4 << 4 << true << false << 1 << 4;
  QTest::newRow("a held space acts at its first press only")
      << Action::HeldKey << int(Qt::Key_Space) << 2 << 2 << false << false << 0 << 2;
  QTest::newRow("a mark set by the program runs nothing")
      << Action::SetChecked << noKey << 2 << 2 << false << true << 0 << 2;
  QTest::newRow("a click on no entry changes and runs nothing")
      << Action::ClickBelowEntries << noKey << 1 << 1 << false << false << 0 << 1;
  // The selection stays on 1: a right click on entry 3 neither selects it nor touches its mark.
  QTest::newRow("right click on an entry changes and runs nothing")
      << Action::RightClickText << noKey << 1 << 3 << false << false << 0 << 1;
  QTest::newRow("right click on the mark leaves it")
      << Action::RightClickMark << noKey << 3 << 3 << false << false << 0 << 3;
  QTest::newRow("double click on the mark is two clicks")
      << Action::DoubleClickMark << noKey << none << 3 << false << false << 2 << 3;
  QTest::newRow("drag onto another entry runs once, for the one it ends on")
      << Action::DragToOther << noKey << none << 4 << false << false << 1 << 4;
  QTest::newRow("press on an entry, release off the entries, still runs once")
      << Action::ReleaseOffEntries << noKey << none << 5 << false << false << 1 << 5;
  // The press is on 5 while 2 is selected; the selection moves to 5 and stays there after the
  // mouse leaves the entries.
  QTest::newRow("drag off the entries keeps the pressed one selected, runs once")
      << Action::DragOffEntries << noKey << 2 << 5 << false << false << 1 << 5;
  // clang-format on
}

void CheckListBoxTest::clickRunsAsTheUserChangesEntries() {
  QFETCH(Action, action);
  QFETCH(int, key);
  QFETCH(int, selectedBefore);
  QFETCH(int, target);
  QFETCH(bool, checkedBefore);
  QFETCH(bool, checkedAfter);
  QFETCH(int, clicks);
  QFETCH(int, selectedAfter);

  ui::CheckListBox list;
  list.resize(137, 233);
  QStringList texts;
  for (int i = 0; i < EntryCount; ++i) texts << QStringLiteral("0%1     entry").arg(i + 1);
  list.SetItems(texts);
  // Only the target's mark is ever set, here or by the action, so the loop at the end can require
  // every other row to be unchecked.
  list.SetChecked(target, checkedBefore);
  if (selectedBefore >= 0) list.setCurrentRow(selectedBefore);
  list.show();
  QVERIFY(QTest::qWaitForWindowExposed(&list));
  // Confirms the set-up before acting: with no setCurrentRow the list reports -1, as
  // keyboardFocusAloneSelectsNothing also expects.
  QCOMPARE(list.ItemIndex(), selectedBefore);

  int runs = 0;
  // Starts opposite to the expected mark, so the mark check after the action passes only when the
  // handler stored the mark it saw.
  bool markSeen = !checkedAfter;
  // -2 is neither a row nor the -1 of no selection, so it matches no expected selection unless the
  // handler overwrote it.
  int selectionSeen = -2;
  connect(&list, &ui::CheckListBox::Click, [&] {
    ++runs;
    markSeen = list.Checked(target);
    selectionSeen = list.ItemIndex();
  });
  Act(list, action, key, target);

  QCOMPARE(list.Checked(target), checkedAfter);
  QCOMPARE(runs, clicks);
  QCOMPARE(list.ItemIndex(), selectedAfter);
  // The handler's view is checked only when it was expected to run; with zero runs, markSeen and
  // selectionSeen keep their starting values.
  if (clicks > 0) {
    QCOMPARE(markSeen, checkedAfter);  // the handler sees the mark as the click left it
    QCOMPARE(selectionSeen, selectedAfter);
  }
  // No action may spill a mark onto a row other than the target; a failure message names the row.
  for (int row = 0; row < EntryCount; ++row)
    if (row != target) QVERIFY2(!list.Checked(row), qPrintable(QString::number(row)));
}

// Tab focus gives the list a current row of 0 while ItemIndex stays -1, so this test tells the
// current row apart from the selection.
void CheckListBoxTest::keyboardFocusAloneSelectsNothing() {
  QWidget window;
  ui::CheckListBox list(&window);
  list.SetItems({QStringLiteral("01     one"), QStringLiteral("02     two")});
  int runs = 0;
  connect(&list, &ui::CheckListBox::Click, [&runs] { ++runs; });
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  list.setFocus(Qt::TabFocusReason);
  QVERIFY(list.hasFocus());
  QCOMPARE(list.ItemIndex(), -1);
  QCOMPARE(runs, 0);

  // Space then clicks the mark of the entry the focus is on, which a click selects.
  QCOMPARE(list.currentRow(), 0);
  QTest::keyClick(&list, Qt::Key_Space);
  QCOMPARE(list.ItemIndex(), 0);
  QVERIFY(list.Checked(0));
  QCOMPARE(runs, 1);
}

void CheckListBoxTest::entriesHaveTheirFixedHeight() {
  ui::CheckListBox list;
  list.SetItems({QStringLiteral("01     one"), QStringLiteral("02     two")});
  list.show();
  QVERIFY(QTest::qWaitForWindowExposed(&list));
  // The default entry height is 13 pixels, and the second row starts 13 below the first, so rows
  // stack with no gap.
  QCOMPARE(list.visualItemRect(list.item(0)).height(), 13);
  QCOMPARE(list.visualItemRect(list.item(1)).top(), list.visualItemRect(list.item(0)).top() + 13);
  // After SetItemHeight(20) the rows take the new height, the count stays 2, and showing the list
  // has selected nothing.
  list.SetItemHeight(20);
  QCOMPARE(list.visualItemRect(list.item(1)).height(), 20);
  QCOMPARE(list.Count(), 2);
  QCOMPARE(list.ItemIndex(), -1);
}

QWL_TEST_MAIN(CheckListBoxTest)
#include "CheckListBoxTest.moc"
