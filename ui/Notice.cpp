// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Notice.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr int PollMs = 100;
constexpr int MsPerCharacter = 60;  // about a slow reader's pace
constexpr int LongestShownMs = 15000;

/** each paragraph of `text` laid out at `width`, its lines placed one under the other and
 * wrapped between words where they can be, else anywhere; `each` gets it with its height */
template <typename EachParagraph>
void LayOut(const QString& text, const QFont& font, int width, EachParagraph&& each) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& paragraph : text.split('\n')) {
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, height));
      height += line.height();
    }
    layout.endLayout();
    each(layout, height);
  }
}

}  // namespace

// Drawn as a hint is, so that it reads as a passing message rather than as part of the window.
Notice::Notice(QWidget* parent, const QRect& place) : QLabel(parent), place_(place) {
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
  connect(&hideTimer_, &QTimer::timeout, this, &Notice::OnShownLongEnough);
  pollTimer_.setInterval(PollMs);
  connect(&pollTimer_, &QTimer::timeout, this, &Notice::OnPoll);
  hide();
}

int Notice::TimeShownMs(const QString& news) {
  return std::clamp(int(news.size()) * MsPerCharacter, ShownForMs, LongestShownMs);
}

void Notice::Tell(const QString& news) {
  recent_ << news;
  if (recent_.size() > RecentKept) recent_.removeFirst();
  if (Blocked()) {
    waiting_ << news;
    pollTimer_.start();
    return;
  }
  Show(news);
}

bool Notice::Blocked() const {
  return QApplication::activeModalWidget() != nullptr || !window()->isEnabled();
}

// Hidden first: a screen reader hears news when the notice becomes showing, not when its text
// changes.
void Notice::Show(const QString& news) {
  hide();
  setText(news);
  // Longer news takes more of the place below it, and only then the room above.
  const int height = std::max(place_.height(), HeightFor(news));
  const int room = parentWidget()->height() - 2;
  const int top = place_.top() + height <= room ? place_.top() : std::max(0, room - height);
  setGeometry(place_.left(), top, place_.width(), height);
  raise();
  show();
  timeUpUnderBox_ = false;
  hideTimer_.start(TimeShownMs(news));
}

void Notice::OnShownLongEnough() {
  if (Blocked()) {
    timeUpUnderBox_ = true;
    pollTimer_.start();
    return;
  }
  hide();
}

// News that waited comes together, each piece on its line, as one notice.
void Notice::OnPoll() {
  if (Blocked()) return;
  pollTimer_.stop();
  if (!waiting_.isEmpty()) {
    const QString news = waiting_.join('\n');
    waiting_.clear();
    Show(news);
  } else if (timeUpUnderBox_ && isVisible()) {
    timeUpUnderBox_ = false;
    hideTimer_.start(TimeShownMs(text()));
  }
}

int Notice::HeightFor(const QString& text) const {
  const int inner = place_.width() - 2 * (frameWidth() + margin());
  qreal lines = 0;
  LayOut(text, font(), inner, [&lines](const QTextLayout&, qreal height) { lines += height; });
  return int(std::ceil(lines)) + 2 * (frameWidth() + margin());
}

QSize Notice::sizeHint() const {
  return {place_.width(), std::max(place_.height(), HeightFor(text()))};
}

void Notice::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  drawFrame(&painter);
  const QRect inner = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  painter.setPen(palette().color(foregroundRole()));
  qreal y = inner.top();
  LayOut(text(), font(), inner.width(), [&](const QTextLayout& layout, qreal height) {
    layout.draw(&painter, QPointF(inner.left(), y));
    y += height;
  });
}

}  // namespace ui
