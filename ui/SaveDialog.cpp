// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SaveDialog.h"

#include <QDir>
#include <QFileInfo>

#include "ui/FileDialog.h"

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
  const FileDialogShape shape{QFileDialog::AcceptSave, title_, objectName(), filterName_,
                              patterns_};
  const std::optional<QString> chosen =
      RunFileDialog(shape, [this](QFileDialog& dialog) { StartFrom(dialog); });
  if (!chosen) return false;
  fileName_ = *chosen;
  return true;
}

}  // namespace ui
