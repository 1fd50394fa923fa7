// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace ui {

struct FileDialogStart;

/**
 * A save-file dialog: Qt's own on Linux, not the desktop's; Windows' own on Windows, as the
 * open-file dialog does. It proposes a name in a folder, and asks before a name that exists
 * is taken. While it runs, the program's other windows take no input.
 */
class SaveDialog : public QObject {
  Q_OBJECT

 public:
  explicit SaveDialog(QObject* parent = nullptr);

  void SetTitle(const QString& title) { title_ = title; }
  /** one file type: its name and the patterns it matches, in any letter case */
  void SetFilter(const QString& name, const QStringList& patterns);

  /** runs the dialog modally; true when the user pressed Save (and agreed to replace) */
  bool Execute();

  /** full path of the chosen file after Save; after Cancel, the previous value */
  QString FileName() const { return fileName_; }
  /** the name proposed: the dialog opens in its folder with its name typed in; empty: no
   * name, in the working folder */
  void SetFileName(const QString& path) { fileName_ = path; }

 private:
  FileDialogStart Start() const;

  QString title_;
  QString filterName_;
  QStringList patterns_;
  QString fileName_;
};

}  // namespace ui
