// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OpenDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace ui {

OpenDialog::OpenDialog(QObject* parent) : QObject(parent) {}

void OpenDialog::SetFilter(const QString& name, const QStringList& patterns) {
  filterName_ = name;
  patterns_ = patterns;
}

// In the folder of the file named last; with none, in the working directory, never in the one
// Qt remembers from an earlier run. The file itself is not preselected: Qt's dialog then takes
// a typed path to a file of the same name in another folder for the preselected one.
void OpenDialog::StartFrom(QFileDialog& dialog) const {
  dialog.setDirectory(fileName_.isEmpty() ? QDir::currentPath()
                                          : QFileInfo(fileName_).absolutePath());
}

bool OpenDialog::Execute() {
  QFileDialog dialog(nullptr, title_);
  // Tests find the dialog among the top-level widgets by the name its window gave us.
  dialog.setObjectName(objectName());
#ifdef _WIN32
  // Windows' own dialog, its filter shown as the name alone, as Windows programs show it: the
  // patterns are in the list it makes, not in the name.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
#else
  dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setSizeGripEnabled(true);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // AnyFile accepts a typed name of a file that does not exist, without asking.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(filterName_ + QStringLiteral(" (") + patterns_.join(u' ') +
                       QStringLiteral(")"));
  // Patterns match in any letter case, so "*.WLD" lists "quorix4.wld" too.
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  StartFrom(dialog);

  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  fileName_ = QFileInfo(chosen.first()).absoluteFilePath();
  return true;
}

}  // namespace ui
