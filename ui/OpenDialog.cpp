// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OpenDialog.h"

#include <QDir>
#include <QFileInfo>

#include "ui/FileDialog.h"

namespace ui {

OpenDialog::OpenDialog(QObject* parent) : QObject(parent) {}

void OpenDialog::SetFilter(const QString& name, const QStringList& patterns) {
  filterName_ = name;
  patterns_ = patterns;
}

// In the folder of the file named last; with none, in the working directory, never in one
// remembered from an earlier run. The file itself is not preselected: Qt's dialog then takes
// a typed path to a file of the same name in another folder for the preselected one.
FileDialogStart OpenDialog::Start() const {
  return {fileName_.isEmpty() ? QDir::currentPath() : QFileInfo(fileName_).absolutePath(), {}};
}

bool OpenDialog::Execute() {
  const FileDialogShape shape{FileDialogShape::Open, title_, objectName(), filterName_, patterns_};
  const std::optional<QString> chosen = RunFileDialog(shape, Start());
  if (!chosen) return false;
  fileName_ = *chosen;
  return true;
}

}  // namespace ui
