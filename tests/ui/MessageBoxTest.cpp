// SPDX-License-Identifier: GPL-3.0-or-later
// The message box waits for OK with the other windows disabled, and gives them back as they were;
// a second box, or a wait, over a first one disables the first box too.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/support/SeenBox.h"
#include "tests/support/TestMain.h"
#include "tests/support/WhenShown.h"
#include "tests/support/WindowClick.h"
#include "ui/BusyWait.h"
#include "ui/MessageBox.h"

namespace {

using testsupport::ClickThroughWindow;
using testsupport::Describe;
using testsupport::PressOk;
using testsupport::SeenBox;

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void returnsAfterOkWithTheOtherWindowsDisabled();
  void endsWhenTheApplicationQuits();
  void aBoxOverABoxDisablesTheFirst();
  void aWaitUnderABoxDisablesIt();
};

namespace {

// What a box under another box, or under a wait, let through: its OK by mouse and by a screen
// reader's press, and a request to close it.
struct FirstBoxUnder {
  bool Enabled = true;
  bool Closed = false;
};

FirstBoxUnder TryTheFirstBox(QMessageBox* first) {
  FirstBoxUnder under;
  under.Enabled = first->isEnabled();
  QAbstractButton* ok = first->button(QMessageBox::Ok);
  if (ok) {
    ClickThroughWindow(ok);
    ok->click();
  }
  QCloseEvent close;
  QCoreApplication::sendEvent(first->windowHandle(), &close);
  QCoreApplication::processEvents();
  under.Closed = !first->isVisible();
  return under;
}

bool IsFirst(QMessageBox* box) { return box->text() == QStringLiteral("first"); }
bool IsSecond(QMessageBox* box) { return box->text() == QStringLiteral("second"); }

}  // namespace

void MessageBoxTest::returnsAfterOkWithTheOtherWindowsDisabled() {
  QWidget other;
  other.resize(200, 100);
  QPushButton button(QStringLiteral("Other"), &other);
  int clicks = 0;
  connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
  other.show();
  QVERIFY(QTest::qWaitForWindowExposed(&other));
  button.setFocus();

  SeenBox seen;
  bool otherEnabled = true;
  bool anyModal = false;
  bool closedWhileUp = true;
  testsupport::WhenShown<QMessageBox>([&](QMessageBox* box) {
    seen = Describe(box);
    otherEnabled = other.isEnabled();
    anyModal = QGuiApplication::modalWindow() != nullptr;
    ClickThroughWindow(&button);
    button.click();  // as a screen reader presses it
    QCloseEvent close;
    QCoreApplication::sendEvent(other.windowHandle(), &close);
    closedWhileUp = !other.isVisible();
    PressOk(box);
  });
  const QString text = QStringLiteral("first line\nsecond <b>line</b> & more");
  ui::ShowMessageBox(text, QStringLiteral("Error"));

  QVERIFY(seen.Seen);
  QCOMPARE(seen.Caption, QStringLiteral("Error"));
  QCOMPARE(seen.Text, text);
  QCOMPARE(seen.Format, Qt::PlainText);
  QCOMPARE(seen.Icon, QMessageBox::NoIcon);
  QCOMPARE(seen.Buttons, 1);
  QVERIFY(seen.OkButton);
  QVERIFY(!seen.HasParent);
  QCOMPARE(seen.Modality, Qt::ApplicationModal);
  QVERIFY(!otherEnabled);
  QVERIFY(anyModal);
  QCOMPARE(clicks, 0);
  QVERIFY(!closedWhileUp);
  QVERIFY(other.isEnabled());
  QCOMPARE(other.focusWidget(), &button);
  QCOMPARE(testsupport::LiveBoxes(), 0);  // closed and deleted
}

void MessageBoxTest::endsWhenTheApplicationQuits() {
  bool returned = false;
  QTimer::singleShot(0, [&returned] {
    ui::ShowMessageBox(QStringLiteral("text"), QStringLiteral("caption"));
    returned = true;
  });
  testsupport::WhenShown<QMessageBox>([](QMessageBox*) { QCoreApplication::quit(); });
  QCoreApplication::exec();
  QVERIFY(returned);
  QCOMPARE(testsupport::LiveBoxes(), 0);
}

// An error found while a box is up shows its own box over the first.
void MessageBoxTest::aBoxOverABoxDisablesTheFirst() {
  FirstBoxUnder under;
  bool secondSeen = false;
  bool firstEnabledAfter = false;
  testsupport::WhenShown<QMessageBox>(
      [&](QMessageBox* first) {
        testsupport::WhenShown<QMessageBox>(
            [&, first](QMessageBox* second) {
              secondSeen = true;
              under = TryTheFirstBox(first);
              PressOk(second);
            },
            IsSecond);
        ui::ShowMessageBox(QStringLiteral("second"), QStringLiteral("Error"));
        firstEnabledAfter = first->isEnabled();
        PressOk(first);
      },
      IsFirst);
  ui::ShowMessageBox(QStringLiteral("first"), QStringLiteral("Error"));

  QVERIFY(secondSeen);
  QVERIFY(!under.Enabled);
  QVERIFY(!under.Closed);
  QVERIFY(firstEnabledAfter);
  QCOMPARE(testsupport::LiveBoxes(), 0);
}

// A wait for another program (a save's lock) that begins while a box is up.
void MessageBoxTest::aWaitUnderABoxDisablesIt() {
  FirstBoxUnder under;
  bool firstEnabledAfter = false;
  testsupport::WhenShown<QMessageBox>(
      [&](QMessageBox* first) {
        {
          ui::BusyWait wait;
          wait.Tick();
          under = TryTheFirstBox(first);
          wait.Tick();
        }
        firstEnabledAfter = first->isEnabled();
        PressOk(first);
      },
      IsFirst);
  ui::ShowMessageBox(QStringLiteral("first"), QStringLiteral("Error"));

  QVERIFY(!under.Enabled);
  QVERIFY(!under.Closed);
  QVERIFY(firstEnabledAfter);
  QCOMPARE(testsupport::LiveBoxes(), 0);
}

QWL_TEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
