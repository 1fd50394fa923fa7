// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTimer>

namespace ui {

/**
 * One line of news in its window, shown for ShownForMs and then hidden again. To a screen
 * reader it is a notification, named by its text and without a description; each piece of
 * news makes it appear anew, so that the news is spoken once, even when the text repeats.
 */
class Notice : public QLabel {
  Q_OBJECT

 public:
  static constexpr int ShownForMs = 4000;

  /** a hidden notice over `place`, a part of its parent window that nobody needs to see */
  Notice(QWidget* parent, const QRect& place);

  /** shows `news` in place of what was shown, for ShownForMs from now */
  void Tell(const QString& news);

 private:
  QTimer hideTimer_;
};

}  // namespace ui
