// SPDX-License-Identifier: GPL-3.0-or-later
// An exception escaping a handler is shown in a stop box, and only that handler ends.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "tests/support/SeenBox.h"
#include "tests/support/TestMain.h"
#include "tests/support/WhenShown.h"

class ExceptionDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void exceptionInHandlerIsShownAndProgramGoesOn_data();
  void exceptionInHandlerIsShownAndProgramGoesOn();
};

void ExceptionDisplayTest::exceptionInHandlerIsShownAndProgramGoesOn_data() {
  QTest::addColumn<bool>("standard");
  QTest::addColumn<QString>("expectedText");
  // A std::exception is shown by its what() text.
  QTest::newRow("std::exception shows what()") << true << QStringLiteral("Range check error");
  QTest::newRow("anything else is unknown") << false << QStringLiteral("Unknown exception");
}

void ExceptionDisplayTest::exceptionInHandlerIsShownAndProgramGoesOn() {
  QFETCH(bool, standard);
  QFETCH(QString, expectedText);

  QPushButton button(QStringLiteral("Throw"));
  int runs = 0;
  bool secondRunFinished = false;
  // The first run throws, either a std::runtime_error or the int 42; the second run goes through
  // to the end.
  connect(&button, &QPushButton::clicked, [&] {
    ++runs;
    if (runs == 1) {
      if (standard) throw std::runtime_error("Range check error");
      throw 42;
    }
    secondRunFinished = true;
  });
  button.show();
  QVERIFY(QTest::qWaitForWindowExposed(&button));

  testsupport::SeenBox seen;
  // The box is recorded and OK is pressed as it appears, so the click below can return.
  testsupport::WhenShown<QMessageBox>([&seen](QMessageBox* box) {
    seen = testsupport::Describe(box);
    testsupport::PressOk(box);
  });
  // The handler throws inside the clicked slot; the box must be shown and closed before mouseClick
  // returns, since `seen` is checked straight after.
  QTest::mouseClick(&button, Qt::LeftButton);

  QVERIFY(seen.Seen);
  QCOMPARE(seen.Icon, QMessageBox::Critical);
  QCOMPARE(seen.Caption, QCoreApplication::applicationName());
  QCOMPARE(seen.Text, expectedText);
  QCOMPARE(seen.Buttons, 1);
  QVERIFY(seen.OkButton);
  QVERIFY(!seen.HasParent);

  // The program goes on: the same button works again, and shows nothing this time.
  QVERIFY(!button.isDown());
  QTest::mouseClick(&button, Qt::LeftButton);
  QCOMPARE(runs, 2);
  QVERIFY(secondRunFinished);
  // A count of zero means the box was deleted as well as closed.
  QCOMPARE(testsupport::LiveBoxes(), 0);
}

QWL_TEST_MAIN(ExceptionDisplayTest)
#include "ExceptionDisplayTest.moc"
