// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Question.h"

#include <QPushButton>

#include "ui/RunModal.h"

namespace ui {

// Returns the zero-based index into `buttons` of the button pressed. `defaultButton` and
// `escapeButton` are indices into the same list, so `buttons` must not be empty.
int AskQuestion(QWidget* owner, const QString& caption, const QString& text, QMessageBox::Icon icon,
                const std::vector<QuestionButton>& buttons, int defaultButton, int escapeButton,
                const QString& details) {
  QMessageBox box(icon, caption, text, QMessageBox::NoButton, owner);
  box.setTextFormat(Qt::PlainText);  // a path may hold anything, markup included
  if (!details.isEmpty()) box.setDetailedText(details);  // always plain text
  // The pointers keep the order of `buttons`, so added[i] is buttons[i] and the loop below maps
  // the click back to its index.
  std::vector<QPushButton*> added;
  added.reserve(buttons.size());
  for (const QuestionButton& button : buttons)
    added.push_back(box.addButton(button.Text, button.Role));
  // at() throws std::out_of_range for an index outside 0..buttons.size()-1; both indices must name
  // a button.
  box.setDefaultButton(added.at(static_cast<std::size_t>(defaultButton)));
  box.setEscapeButton(added.at(static_cast<std::size_t>(escapeButton)));
  RunModal(box);
  for (std::size_t i = 0; i < added.size(); ++i)
    if (box.clickedButton() == added[i]) return static_cast<int>(i);
  // When the clicked button is none of the added ones, the answer is the escape button's index.
  return escapeButton;
}

}  // namespace ui
