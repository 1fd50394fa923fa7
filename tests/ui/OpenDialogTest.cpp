// SPDX-License-Identifier: GPL-3.0-or-later
// The open dialog: typed names, Cancel, the listing of load data files in any letter
// case, its start directory and its modality.
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "tests/support/TempDir.h"
#include "tests/support/TestMain.h"
#include "tests/support/WhenShown.h"
#include "tests/support/WindowClick.h"
#include "ui/OpenDialog.h"

#ifdef _WIN32
#include "tests/support/WindowsDialogKeys.h"
#endif

namespace {

const QString DialogName = QStringLiteral("OpenDialog1");
const QString Title = QStringLiteral("Select quorix4.wld file");
const QString TypeName = QStringLiteral("Quorix 4.0 Weapons Load Data");

struct SeenDialog {
  bool Seen = false;
  QString Title;
  QStringList NameFilters;
  QString Directory;
  bool Modal = false;
  bool Resizable = false;
};

SeenDialog Describe(QFileDialog* dialog) {
  SeenDialog seen;
  seen.Seen = true;
  seen.Title = dialog->windowTitle();
  seen.NameFilters = dialog->nameFilters();
  seen.Directory = dialog->directory().absolutePath();
  seen.Modal = QApplication::activeModalWidget() == dialog;
  seen.Resizable = dialog->isSizeGripEnabled() && dialog->minimumSize() != dialog->maximumSize();
  return seen;
}

// The files (not directories) the dialog's list shows, once it has shown `expected` rows
// or given up waiting for them.
QStringList ListedFiles(QFileDialog* dialog, int expected) {
  auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
  if (view == nullptr) return {QStringLiteral("<no list view>")};
  QAbstractItemModel* model = view->model();
  // On timeout the rows so far are what the test sees.
  (void)QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) >= expected; }, 3000);
  QStringList files;
  for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
    const QString name = model->index(row, 0, view->rootIndex()).data().toString();
    if (QFileInfo(QDir::current().filePath(name)).isFile()) files << name;
  }
  files.sort();
  return files;
}

#ifdef _WIN32
// Windows' own dialog: the keys go to its name field, which has the focus as it opens, and
// Return closes it.
void TypeNameAndReturn(QFileDialog* /*dialog*/, const QString& name) {
  testsupport::TypeIntoWindowInFront(name);
}
#else
void TypeNameAndReturn(QFileDialog* dialog, const QString& name) {
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (edit == nullptr) {
    dialog->reject();
    return;
  }
  // A refused name brings up a box of the dialog's own; close it so the test fails
  // instead of hanging.
  QTimer::singleShot(500, dialog, [dialog] {
    for (QMessageBox* box : dialog->findChildren<QMessageBox*>())
      if (box->isVisible()) box->reject();
  });
  edit->setFocus();
  QTest::keyClicks(edit, name);
  QTest::keyClick(edit, Qt::Key_Return);
  if (dialog->isVisible()) dialog->reject();  // the name was refused; the test sees no Open
}
#endif

void PressCancel(QFileDialog* dialog) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  QPushButton* cancel = buttons != nullptr ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
  if (cancel != nullptr)
    QTest::mouseClick(cancel, Qt::LeftButton);
  else
    dialog->reject();
}

void WhenDialogShown(std::function<void(QFileDialog*)> act) {
  testsupport::WhenShown<QFileDialog>(std::move(act), [](QFileDialog* dialog) {
#ifdef _WIN32
    // Windows' own dialog takes keys once it is in front.
    if (!testsupport::WindowInFront(dialog->windowTitle())) return false;
#endif
    return dialog->objectName() == DialogName;
  });
}

void MakeFile(const QString& name) {
  QFile file(QDir::current().filePath(name));
  QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class OpenDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void acceptsATypedNameThatDoesNotExistAndBlocksOtherWindows();
  void cancelKeepsThePreviousName();
  void listsLoadDataFilesInAnyLetterCase();
  void opensInTheWorkingDirectoryEachTime();
  void opensInTheFolderOfTheFileNamedBefore();
  void leavesNoSettingsBehind();

 private:
  void Configure(ui::OpenDialog& dialog);

  QString previousDirectory_;
  std::unique_ptr<testsupport::TempDir> workDir_;
};

void OpenDialogTest::init() {
  previousDirectory_ = QDir::currentPath();
  workDir_ = std::make_unique<testsupport::TempDir>();
  QVERIFY(!workDir_->Path().empty());
  QVERIFY(QDir::setCurrent(QString::fromStdString(workDir_->Path())));
}

void OpenDialogTest::cleanup() {
  QDir::setCurrent(previousDirectory_);
  workDir_.reset();
}

void OpenDialogTest::Configure(ui::OpenDialog& dialog) {
  dialog.setObjectName(DialogName);
  dialog.SetTitle(Title);
  dialog.SetFilter(TypeName, {QStringLiteral("*.WLD")});
}

void OpenDialogTest::acceptsATypedNameThatDoesNotExistAndBlocksOtherWindows() {
  QPushButton other(QStringLiteral("Other"));
  int otherClicks = 0;
  connect(&other, &QPushButton::clicked, [&otherClicks] { ++otherClicks; });
  other.show();
  QVERIFY(QTest::qWaitForWindowExposed(&other));

  ui::OpenDialog dialog;
  Configure(dialog);
  SeenDialog seen;
  WhenDialogShown([&](QFileDialog* shown) {
    seen = Describe(shown);
    testsupport::ClickThroughWindow(&other);
    TypeNameAndReturn(shown, QStringLiteral("new.wld"));
  });

  QVERIFY(dialog.Execute());
  QVERIFY(seen.Seen);
  QCOMPARE(dialog.FileName(), QDir::current().absoluteFilePath(QStringLiteral("new.wld")));
  QVERIFY(!QFileInfo::exists(dialog.FileName()));  // only named, never created
  QCOMPARE(dialog.InitialDir(), QString());
  QCOMPARE(seen.Title, Title);
  QCOMPARE(seen.NameFilters, QStringList{TypeName + QStringLiteral(" (*.WLD)")});
  QVERIFY(seen.Modal);
  QCOMPARE(otherClicks, 0);
  QVERIFY(seen.Resizable);
}

void OpenDialogTest::cancelKeepsThePreviousName() {
  ui::OpenDialog dialog;
  Configure(dialog);

  WhenDialogShown(PressCancel);
  QVERIFY(!dialog.Execute());
  QCOMPARE(dialog.FileName(), QString());  // empty the first time

  MakeFile(QStringLiteral("quorix4.wld"));
  WhenDialogShown(
      [](QFileDialog* shown) { TypeNameAndReturn(shown, QStringLiteral("quorix4.wld")); });
  QVERIFY(dialog.Execute());
  const QString chosen = QDir::current().absoluteFilePath(QStringLiteral("quorix4.wld"));
  QCOMPARE(dialog.FileName(), chosen);

  WhenDialogShown(PressCancel);
  QVERIFY(!dialog.Execute());
  QCOMPARE(dialog.FileName(), chosen);
}

void OpenDialogTest::listsLoadDataFilesInAnyLetterCase() {
#ifdef _WIN32
  QSKIP(
      "Windows' own dialog makes its list itself, out of Qt's reach; Windows matches patterns "
      "in any letter case");
#endif
  MakeFile(QStringLiteral("x.wld"));
  MakeFile(QStringLiteral("Y.WLD"));
  MakeFile(QStringLiteral("z.txt"));
  MakeFile(QStringLiteral("wld"));
  QVERIFY(QDir::current().mkdir(QStringLiteral("folder")));

  ui::OpenDialog dialog;
  Configure(dialog);
  QStringList listed;
  WhenDialogShown([&listed](QFileDialog* shown) {
    listed = ListedFiles(shown, 3);  // the two files and the folder
    shown->reject();
  });
  QVERIFY(!dialog.Execute());
  QCOMPARE(listed, (QStringList{QStringLiteral("Y.WLD"), QStringLiteral("x.wld")}));
}

void OpenDialogTest::opensInTheWorkingDirectoryEachTime() {
  ui::OpenDialog dialog;
  Configure(dialog);
  QString firstStart;
  WhenDialogShown([&firstStart](QFileDialog* shown) {
    firstStart = Describe(shown).Directory;
    PressCancel(shown);
  });
  dialog.Execute();
  QCOMPARE(firstStart, QDir::currentPath());

  const testsupport::TempDir elsewhere;
  QVERIFY(QDir::setCurrent(QString::fromStdString(elsewhere.Path())));
  QString secondStart;
  WhenDialogShown([&secondStart](QFileDialog* shown) {
    secondStart = Describe(shown).Directory;
    PressCancel(shown);
  });
  dialog.Execute();
  QCOMPARE(secondStart, QDir::currentPath());
  QVERIFY(QDir::setCurrent(QString::fromStdString(workDir_->Path())));
}

// The window names its file before it asks: the dialog starts there, and Cancel keeps the name.
void OpenDialogTest::opensInTheFolderOfTheFileNamedBefore() {
  const testsupport::TempDir elsewhere;
  const QString named = QString::fromStdString(elsewhere.File("quorix4.wld"));
  ui::OpenDialog dialog;
  Configure(dialog);
  dialog.SetFileName(named);
  QString start;
  WhenDialogShown([&start](QFileDialog* shown) {
    start = Describe(shown).Directory;
    PressCancel(shown);
  });

  QVERIFY(!dialog.Execute());

  QCOMPARE(start, QDir::fromNativeSeparators(QString::fromStdString(elsewhere.Path())));
  QCOMPARE(dialog.FileName(), named);
}

// The program keeps no settings, though Qt's dialog records its history when it closes.
void OpenDialogTest::leavesNoSettingsBehind() {
#ifdef _WIN32
  // Qt's file dialog object reads and writes HKEY_CURRENT_USER\Software\QtProject even
  // around Windows' own dialog, and nothing keeps it from doing so there yet.
  QSKIP("on Windows, Qt keeps the file dialog's history in the registry");
#endif
  MakeFile(QStringLiteral("quorix4.wld"));
  ui::OpenDialog dialog;
  Configure(dialog);
  WhenDialogShown(
      [](QFileDialog* shown) { TypeNameAndReturn(shown, QStringLiteral("quorix4.wld")); });
  QVERIFY(dialog.Execute());

  QSettings qtSettings(QSettings::UserScope, QStringLiteral("QtProject"));
  qtSettings.sync();
  QVERIFY2(!QFileInfo::exists(qtSettings.fileName()), qPrintable(qtSettings.fileName()));
}

QWL_TEST_MAIN(OpenDialogTest)
#include "OpenDialogTest.moc"
