// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "ui/FocusReturn.h"
#include "ui/RunModal.h"

namespace ui {

std::optional<QString> RunFileDialog(const FileDialogShape& shape, const FileDialogStart& start) {
  QFileDialog dialog(nullptr, shape.Title);
  dialog.setObjectName(shape.Name);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setSizeGripEnabled(true);
  dialog.setAcceptMode(shape.Mode == FileDialogShape::Save ? QFileDialog::AcceptSave
                                                           : QFileDialog::AcceptOpen);
  // AnyFile accepts a typed name of a file that does not exist, without asking.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(shape.FilterName + QStringLiteral(" (") + shape.Patterns.join(u' ') +
                       QStringLiteral(")"));
  // Patterns match in any letter case, so "*.WLD" lists "quorix4.wld" too.
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  dialog.setDirectory(start.Folder);
  if (!start.FileName.isEmpty()) dialog.selectFile(start.FileName);

  const FocusReturn focus;
  if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return QFileInfo(chosen.first()).absoluteFilePath();
}

}  // namespace ui
