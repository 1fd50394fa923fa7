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

bool OpenDialog::Execute() {
  QFileDialog dialog(nullptr, title_);
  // Tests find the dialog among the top-level widgets by the name its window gave us.
  dialog.setObjectName(objectName());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setSizeGripEnabled(true);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // AnyFile accepts a typed name of a file that does not exist, without asking.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(filterName_ + QStringLiteral(" (") + patterns_.join(u' ') +
                       QStringLiteral(")"));
  // Patterns match in any letter case, so "*.WLD" lists "quorix4.wld" too.
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  // With no initial directory of ours it opens in the working directory, not in the
  // one Qt remembers from an earlier run.
  dialog.setDirectory(QDir::currentPath());

  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  fileName_ = QFileInfo(chosen.first()).absoluteFilePath();
  return true;
}

}  // namespace ui
