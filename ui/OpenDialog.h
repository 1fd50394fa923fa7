// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace ui {

struct FileDialogStart;

/**
 * An open-file dialog: Qt's own on Linux, not the desktop's, so it behaves alike everywhere;
 * Windows' own on Windows. It accepts a typed name of a file that does not exist. While it
 * runs, the program's other windows take no input.
 */
class OpenDialog : public QObject {
  Q_OBJECT

 public:
  explicit OpenDialog(QObject* parent = nullptr);

  void SetTitle(const QString& title) { title_ = title; }
  /** one file type: its name and the patterns it matches, in any letter case */
  void SetFilter(const QString& name, const QStringList& patterns);

  /** runs the dialog modally; true when the user pressed Open */
  bool Execute();

  /** full path of the chosen file after Open; after Cancel, the previous value */
  QString FileName() const { return fileName_; }
  /** the file the dialog starts from: it opens in the file's folder; empty: the working folder */
  void SetFileName(const QString& path) { fileName_ = path; }
  /** the directory the dialog starts in; never set, so empty */
  QString InitialDir() const { return initialDir_; }

 private:
  FileDialogStart Start() const;

  QString title_;
  QString filterName_;
  QStringList patterns_;
  QString fileName_;
  QString initialDir_;
};

}  // namespace ui
