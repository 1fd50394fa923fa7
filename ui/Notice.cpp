// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Notice.h"

namespace ui {

// Drawn as a hint is, so that it reads as a passing message rather than as part of the window.
Notice::Notice(QWidget* parent, const QRect& place) : QLabel(parent) {
  setObjectName("Notice");
  setGeometry(place);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::ToolTipBase);
  setForegroundRole(QPalette::ToolTipText);
  setFrameShape(QFrame::Box);
  setMargin(2);
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  // Made after every control of its window, so it lies on top of them.
  raise();
  hideTimer_.setSingleShot(true);
  hideTimer_.setInterval(ShownForMs);
  connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
  hide();
}

// Hidden first: a screen reader hears news when the notice becomes showing, not when its text
// changes.
void Notice::Tell(const QString& news) {
  hide();
  setText(news);
  show();
  hideTimer_.start();
}

}  // namespace ui
