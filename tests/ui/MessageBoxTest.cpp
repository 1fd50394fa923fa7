// SPDX-License-Identifier: GPL-3.0-or-later
// The message box waits for OK without blocking the other windows.
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "SeenBox.h"
#include "UiTestMain.h"
#include "WhenShown.h"
#include "WindowClick.h"
#include "ui/MessageBox.h"

namespace {

using uitest::ClickThroughWindow;
using uitest::Describe;
using uitest::PressOk;
using uitest::SeenBox;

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
  uitest::WhenShown<QMessageBox>([&](QMessageBox* box) {
    seen = Describe(box);
    otherEnabled = other.isEnabled();
    anyModal = QGuiApplication::modalWindow() != nullptr;
    ClickThroughWindow(&button);
    clicksWhileUp = clicks;
    PressOk(box);
  });
  const QString text = QStringLiteral("first line\nsecond <b>line</b> & more");
  ui::ShowMessageBox(text, QStringLiteral("Error"));

  QVERIFY(seen.seen);
  QCOMPARE(seen.caption, QStringLiteral("Error"));
  QCOMPARE(seen.text, text);
  QCOMPARE(seen.format, Qt::PlainText);
  QCOMPARE(seen.icon, QMessageBox::NoIcon);
  QCOMPARE(seen.buttons, 1);
  QVERIFY(seen.okButton);
  QVERIFY(!seen.hasParent);
  QVERIFY(otherEnabled);
  QCOMPARE(clicksWhileUp, 1);
  QVERIFY(!anyModal);
  QCOMPARE(uitest::LiveBoxes(), 0);  // closed and deleted
}

void MessageBoxTest::endsWhenTheApplicationQuits() {
  bool returned = false;
  QTimer::singleShot(0, [&returned] {
    ui::ShowMessageBox(QStringLiteral("text"), QStringLiteral("caption"));
    returned = true;
  });
  uitest::WhenShown<QMessageBox>([](QMessageBox*) { QCoreApplication::quit(); });
  QCoreApplication::exec();
  QVERIFY(returned);
  QCOMPARE(uitest::LiveBoxes(), 0);
}

UI_TEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
