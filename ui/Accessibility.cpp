// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessibility.h"

#include <QAccessibleWidget>

#include "ui/Label.h"

namespace ui {

namespace {

// A label is text, as Qt describes any label, until someone listens to its clicks: then it
// is a button whose press action does what a click does. Qt keeps the first description it
// makes of a widget, often made while the widget is still being built, so the role is
// looked up each time it is asked for.
class LabelInterface : public QAccessibleWidget {
 public:
  explicit LabelInterface(Label* label) : QAccessibleWidget(label) {}

  QAccessible::Role role() const override {
    return Shown()->Clickable() ? QAccessible::Button : QAccessible::StaticText;
  }

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) return Shown()->text();
    return text;
  }

  QStringList actionNames() const override {
    if (!Shown()->Clickable()) return {};
    return {pressAction()};
  }

  void doAction(const QString& actionName) override {
    if (actionName == pressAction() && Shown()->Clickable()) Shown()->Press();
  }

 private:
  Label* Shown() const { return static_cast<Label*>(widget()); }
};

QAccessibleInterface* LabelFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(Label::staticMetaObject.className())) return nullptr;
  auto* label = qobject_cast<Label*>(object);
  return label ? new LabelInterface(label) : nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(LabelFactory); }

}  // namespace ui
