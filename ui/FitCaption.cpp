// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FitCaption.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace ui {
namespace {

// The width the button's style leaves for its contents, measured from the button's current text,
// font and state.
int CaptionRoom(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// The & that marks a mnemonic is not counted as a drawn character.
int CaptionWidth(const QFont& font, const QString& caption) {
  return QFontMetrics(font).size(Qt::TextShowMnemonic, caption).width();
}

}  // namespace

void FitCaption(QPushButton& button) {
  const int room = CaptionRoom(button);
  QFont font = button.font();
  if (CaptionWidth(font, button.text()) <= room) return;
  // Shrinks a quarter point per pass and measures again, so 9 points needing 7.5 takes six passes;
  // at the floor it stops even if the caption is still too wide.
  while (CaptionWidth(font, button.text()) > room && font.pointSizeF() > LeastCaptionPoints)
    font.setPointSizeF(font.pointSizeF() - 0.25);
  button.setFont(font);
}

}  // namespace ui
