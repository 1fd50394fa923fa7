// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileDialog.h"

#include <QDir>
#include <QFileInfo>

#include "ui/FocusReturn.h"
#include "ui/RunModal.h"

namespace ui {

std::optional<QString> RunFileDialog(const FileDialogShape& shape,
                                     const std::function<void(QFileDialog&)>& startFrom) {
  QFileDialog dialog(nullptr, shape.Title);
  dialog.setObjectName(shape.Name);
#ifdef _WIN32
  // Windows' own dialog, its filter shown as the name alone, as Windows programs show it: the
  // patterns are in the list it makes, not in the name.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
#else
  dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
  dialog.setSizeGripEnabled(true);
  dialog.setAcceptMode(shape.Mode);
  // AnyFile accepts a typed name of a file that does not exist, without asking.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(shape.FilterName + QStringLiteral(" (") + shape.Patterns.join(u' ') +
                       QStringLiteral(")"));
  // Patterns match in any letter case, so "*.WLD" lists "quorix4.wld" too.
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  startFrom(dialog);

  const FocusReturn focus;
  if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return QFileInfo(chosen.first()).absoluteFilePath();
}

}  // namespace ui
