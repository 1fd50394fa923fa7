// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "loadout/Document.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

/**
 * The Changes window: the differences between the main window's load-out and the file it was
 * read from, or the original kept beside it (FILE.bak), in the words of quorix-loadout diff.
 * Non-modal, beside the main window; read-only, its lines selectable. It follows the document
 * as the main window tells it of each change; closing it only hides it.
 */
class ChangesWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ChangesWindow(const loadout::Document& document, QWidget* parent = nullptr);

  /** makes the window visible, in front and active; the first time beside `mainWindow` */
  void ShowBeside(const QWidget& mainWindow);
  /** after any change of the document: the lines are shown again once the event loop turns */
  void DocumentChanged();
  /** the lines as the document and the original are now */
  void Refresh();

  /** what the lines are against */
  enum class Against { File, Original };
  /** compares with the file or with the original; the original only while there is one */
  void CompareWith(Against against);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  /** FILE.bak's blocks, when it holds them */
  std::optional<loadout::BlockSet> Original() const;
  void ShowChoices(bool hasOriginal);
  void ShowComparedPath(bool hasOriginal);
  QString Lines(const std::optional<loadout::BlockSet>& original) const;
  void ShowLines(const QString& text);

  const loadout::Document& document_;
  QLabel* compareLabel_ = nullptr;
  QComboBox* compareWith_ = nullptr;  // the file, or the original
  QPlainTextEdit* lines_ = nullptr;
  QPushButton* close_ = nullptr;
  QString shownText_;
  bool placed_ = false;
  bool refreshPosted_ = false;
};
