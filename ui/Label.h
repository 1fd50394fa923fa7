// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QMetaMethod>

namespace ui {

/**
 * A text label that reports left-button clicks, and keeps a hint it never shows. A label
 * whose clicks someone listens to is a button to a screen reader, with a press action.
 */
class Label : public QLabel {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent = nullptr);

  void SetHint(const QString& hint) { hint_ = hint; }
  QString Hint() const { return hint_; }

  /** does what a left-button click does: for the keyboard and for screen readers */
  void Press() { emit Click(); }
  /** true when someone listens to the label's clicks */
  bool Clickable() const { return isSignalConnected(QMetaMethod::fromSignal(&Label::Click)); }

 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString hint_;
};

}  // namespace ui
