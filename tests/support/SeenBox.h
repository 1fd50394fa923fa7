// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>

namespace testsupport {

/** What a message box showed while it was up, recorded before it was closed. */
struct SeenBox {
  bool Seen = false;
  QString Caption;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  int Buttons = 0;
  bool OkButton = false;
  bool HasParent = true;
  Qt::TextFormat Format = Qt::AutoText;
  QStringList ButtonTexts;  // in the order they stand
  QString DefaultButton;    // the one Return presses
  QString EscapeButton;     // the one Escape presses
  Qt::WindowModality Modality = Qt::NonModal;
  QString Details;  // the detailed text behind "Show Details..."
};

inline SeenBox Describe(QMessageBox* box) {
  QStringList texts;
  for (QAbstractButton* button : box->buttons()) texts << button->text();
  return {true,
          box->windowTitle(),
          box->text(),
          box->icon(),
          int(box->buttons().size()),
          box->button(QMessageBox::Ok) != nullptr,
          box->parentWidget() != nullptr,
          box->textFormat(),
          texts,
          box->defaultButton() ? box->defaultButton()->text() : QString(),
          box->escapeButton() ? box->escapeButton()->text() : QString(),
          box->windowModality(),
          box->detailedText()};
}

inline void PressOk(QMessageBox* box) {
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  if (ok != nullptr)
    QTest::mouseClick(ok, Qt::LeftButton);
  else
    box->done(0);
}

/** message boxes that still exist, shown or not */
inline int LiveBoxes() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<QMessageBox*>(widget) != nullptr) ++count;
  return count;
}

}  // namespace testsupport
