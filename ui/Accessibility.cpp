// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessibility.h"

#include <QAccessibleWidget>

#include "ui/Label.h"

namespace ui {

namespace {

// A clickable label, announced as a button whose press action does what a click does.
class LabelButton : public QAccessibleWidget {
 public:
  explicit LabelButton(Label* label) : QAccessibleWidget(label, QAccessible::Button) {}

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& actionName) override {
    if (actionName == pressAction()) Button()->Press();
  }

 private:
  Label* Button() const { return static_cast<Label*>(widget()); }
};

// A label nobody listens to is text, as Qt describes any label.
QAccessibleInterface* LabelFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(Label::staticMetaObject.className())) return nullptr;
  auto* label = qobject_cast<Label*>(object);
  if (!label || !label->Clickable()) return nullptr;
  return new LabelButton(label);
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(LabelFactory); }

}  // namespace ui
