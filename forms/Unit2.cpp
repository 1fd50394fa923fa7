// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Unit2.h"

#include <QApplication>
#include <QMoveEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextOption>
#include <QWindow>

#include "forms/HelpText.h"
#include "ui/Fonts.h"

namespace {
constexpr QRect OuterGeometry{65, 67, 298, 419};
}

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Form2");
  setWindowTitle("Help");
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
  Memo1->setAccessibleName("Help text");
  Memo1->setGeometry(8, 16, 273, 337);
  Memo1->setReadOnly(true);
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setWordWrapMode(QTextOption::WordWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette palette = Memo1->palette();
  palette.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
  Memo1->setPalette(palette);
  Memo1->setPlainText(HelpText().join('\n'));

  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(8, 360, 273, 25);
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

void TForm2::Button1Click() { hide(); }
