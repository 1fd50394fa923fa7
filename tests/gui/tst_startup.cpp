// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the program runs it: the help window first, then the file dialog with the
// rack boxes already locked, then the main window, active, with Read focused. Also the help
// window's OK and close, its read-only text, and that restoring the window asks no second time.
#include <QtTest/qtestspontaneevent.h>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHideEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "loadout/PylonGroups.h"
#include "tests/support/Editor.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowTexts.h"
#include "ui/CheckListBox.h"

using testsupport::ReadFailure;

namespace {

// Only direct children of the main window count, so check boxes nested inside other widgets are
// left out; the start-up test expects 21 of them.
QList<QCheckBox*> RackBoxes(testsupport::Editor& editor) {
  return editor.Form1().findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
}

#ifndef _WIN32
/** the entries the dialog's file list offers (enabled ones only) */
QStringList Offered(QFileDialog& dialog) {
  QStringList names;
  // The view is looked up by object name; until it exists or has a model the list comes back
  // empty, which lets the QTRY in the caller keep retrying while the list fills.
  auto* view = dialog.findChild<QAbstractItemView*>("listView");
  if (!view || !view->model()) return names;
  const QModelIndex root = view->rootIndex();
  for (int row = 0; row < view->model()->rowCount(root); ++row) {
    const QModelIndex index = view->model()->index(row, 0, root);
    // Rows the filter shows but disables are skipped, so a greyed-out name does not count as
    // offered.
    if (index.flags() & Qt::ItemIsEnabled) names << index.data().toString();
  }
  return names;
}
#endif

bool OnScreen(QWidget& window) {
  // A widget can report itself visible before it has a native window, so this asks the window
  // handle; no handle counts as not on screen.
  return window.windowHandle() && window.windowHandle()->isVisible();
}

QPlainTextEdit* Memo(testsupport::Editor& editor) {
  return editor.Form2().findChild<QPlainTextEdit*>("Memo1");
}
QPushButton* HelpOk(testsupport::Editor& editor) {
  return editor.Form2().findChild<QPushButton*>("Button1");
}

/** counts the spontaneous show events a widget receives */
class ShowCounter : public QObject {
 public:
  // Spontaneous shows come from the window system rather than from show() calls, which is what a
  // restore produces.
  int SpontaneousShows = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && event->spontaneous()) ++SpontaneousShows;
    // Returning false lets every event go on to the watched widget unchanged.
    return false;
  }
};

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void helpWindowAndLockedBoxesBeforeTheDialog();
  void dialogOffersTheLoadDataFiles();
  void mainWindowComesUpActiveWithReadFocused();
  void acceptedDialogStoresTheChosenPath_data();
  void acceptedDialogStoresTheChosenPath();
  void cancelledFirstDialogLeavesNoFileAndReadAsksAgain();
  void cancelledDialogKeepsThePreviousName();
  void helpOkHidesItAndTheMainWindowKeepsWorking();
  void closingHelpOnlyHidesIt();
  void helpTextCannotBeEditedButCanBeSelected();
  void restoringTheWindowDoesNotAskAgain_data();
  void restoringTheWindowDoesNotAskAgain();

 private:
  QString Folder() const { return QString::fromStdString(folder_.Path()); }
  // As the windows keep a path: with backslashes on Windows.
  QString InWorkingDir(const QString& name) const {
    return QDir::toNativeSeparators(QDir(Folder()).absoluteFilePath(name));
  }

  testsupport::TempDir folder_;
  // Restored by cleanupTestCase, so later test programs are not left in the temporary folder.
  QString previousDir_;
};

// The dialog opens in the working directory, so the tests work in a folder of their own.
void StartupTest::initTestCase() {
  QVERIFY(!folder_.Path().empty());
  // Two names of load-data files in different case and one text file that the dialog's filter must
  // leave out, each 1024 zero bytes.
  for (const char* name : {"quorix4.wld", "X.WLD", "notes.txt"}) {
    QFile file(QDir(Folder()).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(1024, '\0')), qint64(1024));
  }
  // Saved before the change of directory so that cleanupTestCase can return to it.
  previousDir_ = QDir::currentPath();
  QVERIFY(QDir::setCurrent(Folder()));
}

void StartupTest::cleanupTestCase() { QDir::setCurrent(previousDir_); }

void StartupTest::helpWindowAndLockedBoxesBeforeTheDialog() {
  testsupport::Editor editor;
  bool checked = false;
  // A failed QVERIFY inside the callback only leaves the callback, so checked proves afterwards
  // that the checks ran at all.
  editor.Answers().WhileNextDialogUp([&](testsupport::ShownFileDialog& dialog) {
    checked = true;
    QVERIFY(editor.Form2().isVisible());
    QVERIFY(OnScreen(editor.Form2()));
    QVERIFY2(!OnScreen(editor.Form1()), "the main window comes up only after the dialog");
    for (QCheckBox* box : RackBoxes(editor))
      QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
    for (int count : editor.Form1().View().RackCount) QCOMPARE(count, 0);
      // While it runs, the other windows take no input.
#ifndef _WIN32
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
#else
    (void)dialog;
#endif
    // The help window is disabled while the modal dialog runs and enabled again once it closes.
    QVERIFY(!editor.Form2().isEnabled());
  });
  // Starting with no name leaves the document without a file, as
  // cancelledFirstDialogLeavesNoFileAndReadAsksAgain also checks.
  editor.Start({});
  QVERIFY(checked);
  QCOMPARE(editor.Answers().DialogsSeen(), 1);
  // The help window comes back with its text box focused, as it was built.
  QVERIFY(editor.Form2().isEnabled());
  QCOMPARE(editor.Form2().focusWidget(), Memo(editor));
}

void StartupTest::dialogOffersTheLoadDataFiles() {
  testsupport::Editor editor;
  bool checked = false;
#ifdef _WIN32
  // Windows' own dialog shows its title; where it starts shows in the file a bare name reads.
  editor.Answers().WhileNextDialogUp([&](testsupport::WindowsFileDialog& dialog) {
    checked = true;
    QCOMPARE(dialog.Title, QString("Select quorix4.wld file"));
  });
  editor.Answers().ChooseFile("quorix4.wld");
  editor.Start({});
  QVERIFY(checked);
  // Canonical paths resolve links, so a linked temporary folder still compares equal to the folder
  // the name was read from.
  QCOMPARE(QDir(QFileInfo(QString::fromStdString(editor.Document().FileName())).absolutePath())
               .canonicalPath(),
           QDir(Folder()).canonicalPath());
#else
  editor.Answers().WhileNextDialogUp([&](QFileDialog& dialog) {
    checked = true;
    QCOMPARE(dialog.windowTitle(), QString("Select quorix4.wld file"));
    QCOMPARE(dialog.nameFilters().size(), 1);
    QVERIFY2(dialog.nameFilters().first().startsWith("Quorix 4.0 Weapons Load Data"),
             qPrintable(dialog.nameFilters().first()));
    // The dialog opens in the working directory, which initTestCase set to the test folder.
    QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(Folder()).canonicalPath());
    // AnyFile accepts a name that does not exist yet, which the missing.wld row of
    // acceptedDialogStoresTheChosenPath depends on.
    QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
    // The file list fills in the background.
    QTRY_VERIFY2(Offered(dialog).contains("quorix4.wld"), qPrintable(Offered(dialog).join(", ")));
    QVERIFY2(Offered(dialog).contains("X.WLD"), qPrintable(Offered(dialog).join(", ")));
    QVERIFY2(!Offered(dialog).contains("notes.txt"), qPrintable(Offered(dialog).join(", ")));
  });
  editor.Start({});
  QVERIFY(checked);
#endif
}

void StartupTest::mainWindowComesUpActiveWithReadFocused() {
  testsupport::Editor editor;
  editor.Start({});
  TForm1& form = editor.Form1();
  QVERIFY(OnScreen(form));
  // Activation and focus reach the window through the platform after the show, so both are retried
  // with QTRY.
  QTRY_COMPARE(QApplication::activeWindow(), &form);
  QPushButton* read = editor.Button("Button1");
  QTRY_COMPARE(QApplication::focusWidget(), read);

  const QList<QCheckBox*> boxes = RackBoxes(editor);
  QCOMPARE(boxes.size(), 21);
  for (QCheckBox* box : boxes) {
    QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
    QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
  }
  for (int count : editor.Form1().View().RackCount) QCOMPARE(count, 0);
  QCOMPARE(editor.Form1().View().CheckedCount, 0);
  QVERIFY(editor.Document().FileName().empty());
  QVERIFY(editor.Answers().Boxes().empty());

  // With the rack boxes locked, Tab goes round the four enabled controls only.
  for (const char* next : {"CheckListBox1", "Button2", "Button3", "Button1"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString(next));
  }
}

void StartupTest::acceptedDialogStoresTheChosenPath_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("stored");

  QTest::newRow("absolute path of the load data file")
      << InWorkingDir("quorix4.wld") << InWorkingDir("quorix4.wld");
  // A bare name is resolved against the working directory set in initTestCase and stored as a full
  // native path.
  QTest::newRow("bare name, found in the working directory")
      << "quorix4.wld" << InWorkingDir("quorix4.wld");
  QTest::newRow("upper-case name") << "X.WLD" << InWorkingDir("X.WLD");
  // A missing file is still stored, because start-up only records the name and reads nothing.
  QTest::newRow("name of a file that does not exist")
      << "missing.wld" << InWorkingDir("missing.wld");
}

void StartupTest::acceptedDialogStoresTheChosenPath() {
  QFETCH(QString, typed);
  QFETCH(QString, stored);
  testsupport::Editor editor;
  editor.Start(typed);
  QCOMPARE(editor.Answers().DialogsSeen(), 1);
  QCOMPARE(QString::fromStdString(editor.Document().FileName()), stored);
  QVERIFY2(!editor.Document().ReadFrom(), "start-up reads nothing");
  QVERIFY(editor.Answers().Boxes().empty());
}

void StartupTest::cancelledFirstDialogLeavesNoFileAndReadAsksAgain() {
  testsupport::Editor editor;
  editor.Start({});
  QVERIFY(editor.Document().FileName().empty());

  // Answers are queued before the click: Read opens the dialog again, which is cancelled, and then
  // its error box is closed.
  editor.Answers().CloseBox();
  editor.Answers().CancelDialog();
  editor.ClickRead();
  testsupport::VerifyOnlyBox(editor.Answers(), "ERROR", ReadFailure);
  // Stops here so that a wrong or missing box does not set off a chain of further failures.
  if (QTest::currentTestFailed()) return;
  QCOMPARE(editor.Answers().DialogsSeen(), 2);
  // Both queued answers must have been used, so Read did ask again.
  QVERIFY(editor.Answers().AllUsed());
  QVERIFY(editor.Document().FileName().empty());
}

void StartupTest::cancelledDialogKeepsThePreviousName() {
  testsupport::Editor editor;
  editor.Start(InWorkingDir("missing.wld"));
  editor.Answers().CloseBox();
  editor.Answers().CancelDialog();
  editor.ClickRead();
  QCOMPARE(editor.Answers().DialogsSeen(), 2);
  // The name given at start-up survives the cancelled second dialog.
  QCOMPARE(QString::fromStdString(editor.Document().FileName()), InWorkingDir("missing.wld"));
}

void StartupTest::helpOkHidesItAndTheMainWindowKeepsWorking() {
  testsupport::Editor editor;
  editor.Start({});
  QPointer<TForm2> help(&editor.Form2());
  QVERIFY(help->isVisible());
  QTest::mouseClick(HelpOk(editor), Qt::LeftButton);
  QVERIFY(!help->isVisible());
  // Runs any pending deleteLater now, so a destroyed help window would show in the QPointer below
  // as null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY2(help, "hidden, not destroyed");

  QVERIFY(editor.Form1().isVisible());
  editor.ClickPylonLabel(3);
  // Pylon 3 selects group 2, which pairs pylons 3 and 7; their boxes open while those of pylon 1,
  // outside the group, stay locked.
  QCOMPARE(editor.Form1().View().CurrentGroup, 2);
  for (int position = 1; position <= 3; ++position) {
    QVERIFY(editor.Box(3, position)->isEnabled());
    QVERIFY(editor.Box(7, position)->isEnabled());
  }
  QVERIFY(!editor.Box(1, 1)->isEnabled());
}

// Run inside the application's own loop, so that a quit would show as its exit code.
void StartupTest::closingHelpOnlyHidesIt() {
  testsupport::Editor editor;
  editor.Start({});
  QPointer<TForm2> help(&editor.Form2());
  bool closed = false;
  // The single shot runs only once exec() below has started the application's loop.
  QTimer::singleShot(0, [&] {
    closed = help->close();
    // Queued behind anything the close posts, so a quit caused by the close would end the loop
    // first with a code other than 42.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(42); }, Qt::QueuedConnection);
  });
  QCOMPARE(QCoreApplication::exec(), 42);
  QVERIFY(closed);
  QVERIFY2(help, "hidden, not destroyed");
  QVERIFY(!help->isVisible());
  QVERIFY(editor.Form1().isVisible());
  editor.ClickPylonLabel(5);
  // A pylon click still enabling its boxes shows that the main window works after the help window
  // closed.
  QVERIFY(editor.Box(5, 1)->isEnabled());
}

void StartupTest::helpTextCannotBeEditedButCanBeSelected() {
  testsupport::Editor editor;
  editor.Start({});
  QPlainTextEdit* memo = Memo(editor);
  const QString text = memo->toPlainText();
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
  // Typing, Return, Delete and Backspace each leave the text unchanged, since the box is
  // read-only.
  QTest::keyClicks(memo, "typed over");
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClick(memo, Qt::Key_Delete);
  QTest::keyClick(memo, Qt::Key_Backspace);
  QCOMPARE(memo->toPlainText(), text);

  QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
  // Ctrl+Home then Shift+End selects exactly the first line of the help text.
  QCOMPARE(memo->textCursor().selectedText(), QString("QUORIX 4.0 Weapon Loader v1.0"));
  QTest::keyClick(memo, Qt::Key_Delete);
  QCOMPARE(memo->toPlainText(), text);

  QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
  // Ctrl+A selecting the whole text shows that selection works; Ctrl+X may copy, but it still must
  // not remove anything.
  QCOMPARE(memo->textCursor().selectedText().size(), text.size());
  QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
  QCOMPARE(memo->toPlainText(), text);
}

void StartupTest::restoringTheWindowDoesNotAskAgain_data() {
  QTest::addColumn<bool>("minimize");
  QTest::newRow("minimized and restored") << true;
  QTest::newRow("hidden and shown by the platform") << false;
}

// The show handler belongs to the first show only: neither the dialog nor the closed help
// window comes back.
void StartupTest::restoringTheWindowDoesNotAskAgain() {
  QFETCH(bool, minimize);
  testsupport::Editor editor;
  editor.Start(InWorkingDir("quorix4.wld"));
  // The help window is closed first so that the final check can tell whether a show brought it
  // back.
  QTest::mouseClick(HelpOk(editor), Qt::LeftButton);
  TForm1& form = editor.Form1();
  ShowCounter counter;
  form.installEventFilter(&counter);
  if (minimize) {
    form.showMinimized();
    // Minimising and restoring go through the window system, so each change of state is waited for
    // with QTRY.
    QTRY_VERIFY(form.isMinimized());
    form.showNormal();
    QTRY_VERIFY(!form.isMinimized());
  } else {
    // notify() delivers as the platform does; sendEvent() would clear the spontaneous flag.
    QHideEvent hide;
    // Both events are marked spontaneous before delivery, as events from the window system would
    // be.
    QSpontaneKeyEvent::setSpontaneous(&hide);
    qApp->notify(&form, &hide);
    QShowEvent show;
    QSpontaneKeyEvent::setSpontaneous(&show);
    qApp->notify(&form, &show);
  }
  form.removeEventFilter(&counter);
  // Without at least one spontaneous show the restore path was not exercised, and the checks after
  // it would prove nothing.
  QVERIFY2(counter.SpontaneousShows >= 1, "the window was not shown again");
  // Still the one dialog from start-up: the show handler did not ask for a file again.
  QCOMPARE(editor.Answers().DialogsSeen(), 1);
  QVERIFY(!editor.Form2().isVisible());
  QCOMPARE(QString::fromStdString(editor.Document().FileName()), InWorkingDir("quorix4.wld"));
}

QWL_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
