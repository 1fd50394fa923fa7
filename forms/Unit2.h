// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

/** The help window: a short usage text beside the main window. Closing it only hides it. */
class TForm2 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  /** makes the window visible, in front and active, without making it modal */
  void Show();

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void CreateControls();
  void FitOuterSize();
  void FitLinesToRows();
  void Button1Click();  // OK: hides the window

  QPlainTextEdit* Memo1 = nullptr;  // the usage text, read-only
  QPushButton* Button1 = nullptr;   // "OK"
  bool sized_ = false;
};
