// SPDX-License-Identifier: GPL-3.0-or-later
// The message box waits for OK without blocking the other windows.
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
  void returnsAfterOkWhileOtherWindowsWork();
  void endsWhenTheApplicationQuits();
};

void MessageBoxTest::returnsAfterOkWhileOtherWindowsWork() {
  QWidget other;
  other.resize(200, 100);
  QPushButton button(QStringLiteral("Other"), &other);
  int clicks = 0;
  connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
  other.show();
  QVERIFY(QTest::qWaitForWindowExposed(&other));

  SeenBox seen;
  bool otherEnabled = false;
  bool anyModal = true;
  int clicksWhileUp = 0;
  testsupport::WhenShown<QMessageBox>([&](QMessageBox* box) {
    seen = Describe(box);
    otherEnabled = other.isEnabled();
    anyModal = QGuiApplication::modalWindow() != nullptr;
    ClickThroughWindow(&button);
    clicksWhileUp = clicks;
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
  QVERIFY(otherEnabled);
  QCOMPARE(clicksWhileUp, 1);
  QVERIFY(!anyModal);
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
