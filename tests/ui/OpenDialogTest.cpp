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
#include "tests/support/WindowsRegistry.h"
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

#ifdef _WIN32
// Windows' own dialog is no Qt widget: the test sees its title, and whether the other windows
// take input while it is up; where it starts shows in the path a bare typed name gives.
struct ShownDialog {
  QString Title;
};

SeenDialog Describe(ShownDialog* dialog) {
  SeenDialog seen;
  seen.Seen = true;
  seen.Title = dialog->Title;
  seen.Modal = true;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->isEnabled()) seen.Modal = false;
  return seen;
}

// The keys go to its name field, which has the focus as it opens, and Return closes it.
void TypeNameAndReturn(ShownDialog* /*dialog*/, const QString& name) {
  testsupport::TypeIntoWindowInFront(name);
}

void PressCancel(ShownDialog* /*dialog*/) { testsupport::PressEscapeInWindowInFront(); }

// Once it is in front, where it takes keys.
void WhenDialogShown(std::function<void(ShownDialog*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
    ShownDialog shown{testsupport::FileDialogInFront()};
    if (shown.Title != Title) return;
    timer->stop();
    timer->deleteLater();
    act(&shown);
  });
  timer->start();
}
#else
using ShownDialog = QFileDialog;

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

void PressCancel(QFileDialog* dialog) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  QPushButton* cancel = buttons != nullptr ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
  if (cancel != nullptr)
    QTest::mouseClick(cancel, Qt::LeftButton);
  else
    dialog->reject();
}

void WhenDialogShown(std::function<void(QFileDialog*)> act) {
  testsupport::WhenShown<QFileDialog>(
      std::move(act), [](QFileDialog* dialog) { return dialog->objectName() == DialogName; });
}

#endif

#ifdef _WIN32
// The folder of the path that a bare name typed into it gives.
QString StartFolder(ui::OpenDialog& dialog) {
  WhenDialogShown(
      [](ShownDialog* shown) { TypeNameAndReturn(shown, QStringLiteral("where.wld")); });
  if (!dialog.Execute()) return QStringLiteral("<no Open>");
  return QFileInfo(dialog.FileName()).absolutePath();
}
#else
QString StartFolder(ui::OpenDialog& dialog) {
  QString start;
  WhenDialogShown([&start](ShownDialog* shown) {
    start = Describe(shown).Directory;
    PressCancel(shown);
  });
  dialog.Execute();
  return start;
}
#endif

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
  WhenDialogShown([&](ShownDialog* shown) {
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
  QVERIFY(seen.Modal);
  QCOMPARE(otherClicks, 0);
#ifndef _WIN32
  QCOMPARE(seen.NameFilters, QStringList{TypeName + QStringLiteral(" (*.WLD)")});
  QVERIFY(seen.Resizable);
#endif
}

void OpenDialogTest::cancelKeepsThePreviousName() {
  ui::OpenDialog dialog;
  Configure(dialog);

  WhenDialogShown(PressCancel);
  QVERIFY(!dialog.Execute());
  QCOMPARE(dialog.FileName(), QString());  // empty the first time

  MakeFile(QStringLiteral("quorix4.wld"));
  WhenDialogShown(
      [](ShownDialog* shown) { TypeNameAndReturn(shown, QStringLiteral("quorix4.wld")); });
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
#else
  MakeFile(QStringLiteral("x.wld"));
  MakeFile(QStringLiteral("Y.WLD"));
  MakeFile(QStringLiteral("z.txt"));
  MakeFile(QStringLiteral("wld"));
  QVERIFY(QDir::current().mkdir(QStringLiteral("folder")));

  ui::OpenDialog dialog;
  Configure(dialog);
  QStringList listed;
  WhenDialogShown([&listed](ShownDialog* shown) {
    listed = ListedFiles(shown, 3);  // the two files and the folder
    shown->reject();
  });
  QVERIFY(!dialog.Execute());
  QCOMPARE(listed, (QStringList{QStringLiteral("Y.WLD"), QStringLiteral("x.wld")}));
#endif
}

void OpenDialogTest::opensInTheWorkingDirectoryEachTime() {
  ui::OpenDialog dialog;
  Configure(dialog);
  QCOMPARE(StartFolder(dialog), QDir::currentPath());

  const testsupport::TempDir elsewhere;
  QVERIFY(QDir::setCurrent(QString::fromStdString(elsewhere.Path())));
  dialog.SetFileName({});
  QCOMPARE(StartFolder(dialog), QDir::currentPath());
  QVERIFY(QDir::setCurrent(QString::fromStdString(workDir_->Path())));
}

// The window names its file before it asks: the dialog starts there, and Cancel keeps the name.
void OpenDialogTest::opensInTheFolderOfTheFileNamedBefore() {
  const testsupport::TempDir elsewhere;
  const QString named = QString::fromStdString(elsewhere.File("quorix4.wld"));
  ui::OpenDialog dialog;
  Configure(dialog);
  dialog.SetFileName(named);
  QCOMPARE(StartFolder(dialog),
           QDir::fromNativeSeparators(QString::fromStdString(elsewhere.Path())));

  dialog.SetFileName(named);
  WhenDialogShown(PressCancel);
  QVERIFY(!dialog.Execute());
  QCOMPARE(dialog.FileName(), named);
}

// The program keeps no settings, though Qt's dialog records its history when it closes.
// On Windows there is no Qt dialog object, which kept them in the registry.
void OpenDialogTest::leavesNoSettingsBehind() {
#ifdef _WIN32
  const QString qtKey = QStringLiteral("Software\\QtProject");
  QVERIFY(testsupport::RemoveUserKey(qtKey));  // what an earlier run in the prefix left
#endif
  MakeFile(QStringLiteral("quorix4.wld"));
  ui::OpenDialog dialog;
  Configure(dialog);
  WhenDialogShown(
      [](ShownDialog* shown) { TypeNameAndReturn(shown, QStringLiteral("quorix4.wld")); });
  QVERIFY(dialog.Execute());

#ifdef _WIN32
  QVERIFY(!testsupport::UserKeyExists(qtKey));
  return;
#endif
  QSettings qtSettings(QSettings::UserScope, QStringLiteral("QtProject"));
  qtSettings.sync();
  QVERIFY2(!QFileInfo::exists(qtSettings.fileName()), qPrintable(qtSettings.fileName()));
}

QWL_TEST_MAIN(OpenDialogTest)
#include "OpenDialogTest.moc"
