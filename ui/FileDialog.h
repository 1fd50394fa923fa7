// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ui {

/** what sets one of our file dialogs apart: opening or saving, its title, its one file type */
struct FileDialogShape {
  QFileDialog::AcceptMode Mode = QFileDialog::AcceptOpen;
  QString Title;
  QString Name;  // the object name, by which tests find the dialog among the top-level widgets
  QString FilterName;
  QStringList Patterns;  // matched in any letter case
};

/**
 * Runs Qt's own file dialog on Linux, not the desktop's, and Windows' own on Windows: sizeable,
 * taking a typed name of a file that does not exist, modal to the whole program. `startFrom`
 * sets the folder (and name) it starts with. Returns the full path chosen, or nothing after
 * Cancel.
 */
std::optional<QString> RunFileDialog(const FileDialogShape& shape,
                                     const std::function<void(QFileDialog&)>& startFrom);

}  // namespace ui
