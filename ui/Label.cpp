// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Label.h"

#include <QAccessible>
#include <QMouseEvent>

namespace ui {

Label::Label(QWidget* parent) : QLabel(parent) {}

// A click is a left-button release that stays inside the label.
void Label::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Click();
  }
}

void Label::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  // The label's own rectangle filled, as a list draws its selected entry.
  setAutoFillBackground(checked);
  setBackgroundRole(checked ? QPalette::Highlight : QPalette::Window);
  setForegroundRole(checked ? QPalette::HighlightedText : QPalette::WindowText);
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace ui
