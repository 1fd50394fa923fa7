// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QStringList>
#include <QTimer>

namespace ui {

/**
 * News in its window, shown for a time that grows with its length and then hidden again. Its
 * lines wrap, between words where they can and anywhere in a long name, and it grows from
 * its place, down and then up, to fit them, so nothing of a name is ever cut off. News that comes
 * while a box or dialog is up waits until it has closed, and news shown when one came up stays
 * until it has closed and then for its full time. To a screen reader it is a notification, named by
 * its text and without a description; each piece of news makes it appear anew, so that the
 * news is spoken once, even when the text repeats.
 */
class Notice : public QLabel {
  Q_OBJECT

 public:
  /** the shortest time on screen, for a short line */
  static constexpr int ShownForMs = 4000;
  /** the notices kept for Recent() */
  static constexpr int RecentKept = 5;

  /** a hidden notice over `place`, a part of its parent window that nobody needs to see; it
   * keeps the place's left and width */
  Notice(QWidget* parent, const QRect& place);

  /** shows `news` in place of what was shown, from now or once no box is up */
  void Tell(const QString& news);
  /** how long `news` stays on screen */
  static int TimeShownMs(const QString& news);
  /** the latest notices, the newest last, for reading again */
  const QStringList& Recent() const { return recent_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  /** a box, a dialog or a wait has the program: its windows take no input */
  bool Blocked() const;
  void Show(const QString& news);
  void OnShownLongEnough();
  void OnPoll();
  /** the height its lines take at its width */
  int HeightFor(const QString& text) const;

  QRect place_;
  QTimer hideTimer_;
  QTimer pollTimer_;  // while news waits for a box to close
  QStringList waiting_;
  bool timeUpUnderBox_ = false;  // shown when a box came up: its time starts again after
  QStringList recent_;
};

}  // namespace ui
