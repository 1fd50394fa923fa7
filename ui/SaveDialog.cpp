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

// Never in a folder remembered from an earlier run.
FileDialogStart SaveDialog::Start() const {
  // With no proposed name, the dialog opens in the working folder with the name field empty.
  if (fileName_.isEmpty()) return {QDir::currentPath(), {}};
  const QFileInfo proposed(fileName_);
  // A relative name is resolved against the working folder: "out/a.lst" with a working folder of
  // "/w" opens in "/w/out" with "a.lst" typed in.
  return {proposed.absolutePath(), proposed.fileName()};
}

bool SaveDialog::Execute() {
  const FileDialogShape shape{FileDialogShape::Save, title_, objectName(), filterName_, patterns_};
  const std::optional<QString> chosen = RunFileDialog(shape, Start());
  // On Cancel, fileName_ keeps its earlier value, which is what FileName() then returns.
  if (!chosen) return false;
  fileName_ = *chosen;
  return true;
}

}  // namespace ui
