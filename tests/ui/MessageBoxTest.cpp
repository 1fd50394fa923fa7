// SPDX-License-Identifier: GPL-3.0-or-later
// The message box waits for OK with the other windows disabled, and gives them back as they were.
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
};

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

QWL_TEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
