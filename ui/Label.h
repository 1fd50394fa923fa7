// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QMetaMethod>

namespace ui {

/**
 * A text label that reports left-button clicks, and keeps a hint it never shows. A label
 * whose clicks someone listens to is a button to a screen reader, with a press action whose
 * key binding is KeyBinding(), and which is checked while Checked() is true. A label nobody
 * clicks is text to a screen reader: its name and text are what it shows (its description
 * names it while it shows only blanks).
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

  /** the keys that press the label, as a screen reader names them ("Alt+3") */
  void SetKeyBinding(const QString& keys) { keyBinding_ = keys; }
  QString KeyBinding() const { return keyBinding_; }

  /** the label stands for what is selected now (a pylon of the current group): it is drawn
   * as selected, in the palette's highlight colours, and a screen reader hears it as the
   * checked state; nothing else of it changes */
  void SetChecked(bool checked);
  bool Checked() const { return checked_; }

 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString hint_;
  QString keyBinding_;
  bool checked_ = false;
};

}  // namespace ui
