// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the editor's start-up is measured against: a bare Qt program with a window of the
// main window's kind and size, written as plainly as Qt allows: a check list of 203 entries
// built one by one, 21 check boxes and 3 buttons, in Qt's default font and style.
//   bare_window [--dialog] [--help-window] [FILE]
// With --dialog it runs an open-file dialog set up as the editor's when its window is first
// shown, before the window is drawn, as the editor does without a FILE; FILE is not read.
// With --help-window it first shows a second window as plain, of the help window's size, with
// the help text in a text box and an OK button: the floor for a program of two windows.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QWidget>
#include <cstring>
#include <memory>

#include "forms/HelpText.h"
#include "loadout/Catalogue.h"

namespace {

class BareWindow : public QWidget {
 public:
  explicit BareWindow(bool dialog) : dialog_(dialog) {
    setWindowTitle("Quorix 4.0 - Weapon Loader");
    setFixedSize(613, 314);
    auto* list = new QListWidget(this);
    list->setGeometry(8, 8, 137, 233);
    for (int index = 0; index < loadout::WeaponCount; ++index) {
      auto* item = new QListWidgetItem(QString::fromStdString(loadout::WeaponText(index)), list);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    for (int n = 0; n < 21; ++n) (new QCheckBox(this))->setGeometry(160 + 20 * n, 128, 17, 17);
    for (int n = 0; n < 3; ++n)
      (new QPushButton("Button", this))->setGeometry(160 + 180 * n, 216, 89, 25);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    if (!dialog_ || event->spontaneous()) return;
    dialog_ = false;
    QFileDialog dialog(nullptr, "Select quorix4.wld file");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setSizeGripEnabled(true);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter("Quorix 4.0 Weapons Load Data (*.WLD)");
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setDirectory(QDir::currentPath());
    dialog.exec();
  }

 private:
  bool dialog_;
};

bool HasOption(int argc, char** argv, const char* option) {
  for (int at = 1; at < argc; ++at)
    if (std::strcmp(argv[at], option) == 0) return true;
  return false;
}

class BareHelpWindow : public QWidget {
 public:
  BareHelpWindow() : QWidget(nullptr, Qt::Window) {
    setWindowTitle("Help");
    setGeometry(65, 67, 298, 419);
    auto* text = new QPlainTextEdit(HelpText().join('\n'), this);
    text->setGeometry(8, 16, 273, 337);
    text->setReadOnly(true);
    (new QPushButton("OK", this))->setGeometry(8, 360, 273, 25);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bool dialog = HasOption(argc, argv, "--dialog");
  QApplication application(argc, argv);
  BareWindow window(dialog);
  std::unique_ptr<BareHelpWindow> help;
  if (HasOption(argc, argv, "--help-window")) {
    help = std::make_unique<BareHelpWindow>();
    help->show();
  }
  window.show();
  return application.exec();
}
