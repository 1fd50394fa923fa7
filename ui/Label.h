// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace ui {

/** A text label that reports left-button clicks, and keeps a hint it never shows. */
class Label : public QLabel {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent = nullptr);

  void SetHint(const QString& hint) { hint_ = hint; }
  QString Hint() const { return hint_; }

 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString hint_;
};

}  // namespace ui
