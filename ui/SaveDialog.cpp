// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace ui {

SaveDialog::SaveDialog(QObject* parent) : QObject(parent) {}

void SaveDialog::SetFilter(const QString& name, const QStringList& patterns) {
  filterName_ = name;
  patterns_ = patterns;
}

// Never in the folder Qt remembers from an earlier run.
void SaveDialog::StartFrom(QFileDialog& dialog) const {
  if (fileName_.isEmpty()) {
    dialog.setDirectory(QDir::currentPath());
    return;
  }
  const QFileInfo proposed(fileName_);
  dialog.setDirectory(proposed.absolutePath());
  dialog.selectFile(proposed.fileName());
}

bool SaveDialog::Execute() {
  QFileDialog dialog(nullptr, title_);
  // Tests find the dialog among the top-level widgets by the name its window gave us.
  dialog.setObjectName(objectName());
#ifndef _WIN32
  dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setSizeGripEnabled(true);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(filterName_ + QStringLiteral(" (") + patterns_.join(u' ') +
                       QStringLiteral(")"));
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  StartFrom(dialog);

  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  fileName_ = QFileInfo(chosen.first()).absoluteFilePath();
  return true;
}

}  // namespace ui
