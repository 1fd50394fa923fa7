// SPDX-License-Identifier: GPL-3.0-or-later
// The help text as the classic window drew it: each of its lines on one row of the memo, at
// the shipped font, with word wrap still on and the memo where it was; and building the windows
// leaves the fonts of the rest of the program as the desktop set them, and to the desktop.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "forms/HelpText.h"
#include "tests/support/Editor.h"
#include "tests/support/TestMain.h"

class HelpRowsTest : public QObject {
  Q_OBJECT

 private slots:
  void eachLineTakesOneRow();
  void otherFontsStayAsTheDesktopSetThem();
};

void HelpRowsTest::eachLineTakesOneRow() {
  testsupport::Editor editor;
  editor.Start({});
  auto* memo = editor.Form2().findChild<QPlainTextEdit*>("Memo1");
  QVERIFY(memo);
  QCOMPARE(memo->geometry(), QRect(8, 16, 273, 337));
  QCOMPARE(memo->wordWrapMode(), QTextOption::WordWrap);
  QCOMPARE(QFontInfo(memo->font()).family(), QString("Liberation Sans"));
  QVERIFY2(memo->document()->documentMargin() >= 1, "the text stays off the frame");

  const QStringList lines = HelpText();
  QCOMPARE(memo->document()->blockCount(), int(lines.size()));
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
    // Asking for a block's place lays it out, wherever it is scrolled.
    memo->document()->documentLayout()->blockBoundingRect(block);
    QVERIFY2(block.layout()->lineCount() == 1, qPrintable(QString("line %1 takes %2 rows: \"%3\"")
                                                              .arg(block.blockNumber() + 1)
                                                              .arg(block.layout()->lineCount())
                                                              .arg(block.text())));
  }
}

namespace {

// Counts the application's font being set. A font set by the program, even set back as it was,
// is the program's from then on: Qt then no longer follows the desktop's font as it changes.
class ApplicationFontSets : public QObject {
 public:
  ApplicationFontSets() { qApp->installEventFilter(this); }
  ~ApplicationFontSets() override { qApp->removeEventFilter(this); }
  ApplicationFontSets(const ApplicationFontSets&) = delete;
  ApplicationFontSets& operator=(const ApplicationFontSets&) = delete;
  int Count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::ApplicationFontChange) ++count_;
    return false;
  }

 private:
  int count_ = 0;
};

}  // namespace

// Menus and dialogs keep the fonts they had, a desktop's font for menus included, and the
// application's font is never set, not even for a moment.
void HelpRowsTest::otherFontsStayAsTheDesktopSetThem() {
  QFont menuFont("DejaVu Sans", 11);
  QApplication::setFont(menuFont, "QMenu");
  const QFont applicationFont = QApplication::font();
  const ApplicationFontSets sets;
  testsupport::Editor editor;
  editor.Start({});
  QCOMPARE(sets.Count(), 0);
  QCOMPARE(QApplication::font(), applicationFont);
  QCOMPARE(QApplication::font("QMenu").family(), menuFont.family());
  QCOMPARE(QApplication::font("QMenu").pointSize(), menuFont.pointSize());
  auto* memo = editor.Form2().findChild<QPlainTextEdit*>("Memo1");
  QVERIFY(memo);
  QCOMPARE(memo->font().family(), editor.Form2().font().family());
}

QWL_TEST_MAIN(HelpRowsTest)
#include "tst_helprows.moc"
