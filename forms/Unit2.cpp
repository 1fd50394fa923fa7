// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Unit2.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMoveEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextOption>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "forms/HelpText.h"
#include "ui/FitCaption.h"
#include "ui/Fonts.h"

namespace {

constexpr QRect OuterGeometry{65, 67, 298, 419};
// Qt's own margin round the text, and the least that keeps it off the frame.
constexpr qreal FullMargin = 4;
constexpr qreal LeastMargin = 1;
constexpr qreal LeastPoints = 6;

// Spaces at a line's end hang past the margin; they never make a line wrap.
qreal WidestLine(const QFont& font) {
  const QFontMetricsF metrics(font);
  qreal widest = 0;
  for (QString line : HelpText()) {
    while (line.endsWith(' ')) line.chop(1);
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest;
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Form2");
  setWindowTitle(tr("Help"));
  setFont(ui::WindowsFont(8));
  // Closing the help window must never end the program; only the main window does.
  setAttribute(Qt::WA_QuitOnClose, false);
  move(OuterGeometry.topLeft());
  resize(OuterGeometry.size());
  CreateControls();
}

void TForm2::CreateControls() {
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setAccessibleName(tr("Help text"));
  Memo1->setGeometry(8, 16, 273, 337);
  Memo1->setReadOnly(true);
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setWordWrapMode(QTextOption::WordWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette palette = Memo1->palette();
  palette.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
  Memo1->setPalette(palette);
  FitLinesToRows();
  Memo1->setPlainText(HelpText().join('\n'));

  Button1 = new QPushButton(tr("OK"), this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(8, 360, 273, 25);
  ui::FitCaption(*Button1);
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

void TForm2::Show() {
  show();
  raise();
  activateWindow();
  Memo1->setFocus();
}

void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!sized_) FitOuterSize();
}

// A window manager adds its frame after the window is shown, and moves the window as it does.
void TForm2::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (!sized_ && isVisible()) FitOuterSize();
}

// The window's size is given for its outer frame; the frame is known only once it is shown.
void TForm2::FitOuterSize() {
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  if (frame.isNull()) return;
  sized_ = true;
  resize(OuterGeometry.width() - frame.left() - frame.right(),
         OuterGeometry.height() - frame.top() - frame.bottom());
}

// Each line of the text keeps a row of its own, as in the classic window, however wide this
// style's scroll bar and this font's letters are: the margins give way first, then the font.
// Worked out before the text is laid out, so it is laid out once.
void TForm2::FitLinesToRows() {
  const qreal room = Memo1->maximumViewportSize().width();
  QFont font = Memo1->font();
  qreal widest = WidestLine(font);
  while (widest + 2 * LeastMargin > room && font.pointSizeF() > LeastPoints) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
    widest = WidestLine(font);
  }
  const qreal margin = std::floor((room - widest) / 2);
  Memo1->document()->setDocumentMargin(std::clamp(margin, LeastMargin, FullMargin));
  if (font != Memo1->font()) Memo1->setFont(font);
}

void TForm2::Button1Click() { hide(); }
