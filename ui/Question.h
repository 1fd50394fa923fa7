// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>
#include <vector>

class QWidget;

namespace ui {

/** one button of a question: its text (with & before the Alt key letter) and its place */
struct QuestionButton {
  QString Text;
  QMessageBox::ButtonRole Role;
};

/**
 * Asks in Qt's own message box, application-modal over `owner`, and returns the index of the
 * button pressed. Return presses `defaultButton`; Escape, or closing the box, `escapeButton`.
 * Non-empty `details` are the box's detailed text, behind its "Show Details..." button.
 */
int AskQuestion(QWidget* owner, const QString& caption, const QString& text, QMessageBox::Icon icon,
                const std::vector<QuestionButton>& buttons, int defaultButton, int escapeButton,
                const QString& details = {});

}  // namespace ui
