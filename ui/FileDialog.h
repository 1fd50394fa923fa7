// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace ui {

/** what sets one of our file dialogs apart: opening or saving, its title, its one file type */
struct FileDialogShape {
  enum Kind { Open, Save } Mode = Open;
  QString Title;
  QString Name;  // the object name, by which tests find Qt's dialog among the top-level widgets
  QString FilterName;
  QStringList Patterns;  // matched in any letter case
};

/** where a file dialog starts: a folder, and a name typed in already (empty: none) */
struct FileDialogStart {
  QString Folder;
  QString FileName;
};

/**
 * Runs Qt's own file dialog on Linux, not the desktop's, and Windows' own on Windows, with no
 * Qt dialog around it: sizeable, taking a typed name of a file that does not exist, modal to
 * the whole program, asking before Save takes a name that exists. Returns the full path chosen,
 * or nothing after Cancel. On Windows, a dialog that cannot start in the folder asked for, or
 * fails, says so in a box of its own before it returns.
 */
std::optional<QString> RunFileDialog(const FileDialogShape& shape, const FileDialogStart& start);

}  // namespace ui
