// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MenuItemAccessibility.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStyle>

#include "ui/KeyBindingHeard.h"

namespace ui {
namespace {

// "&Open" is "Open", "Fish && Chips" is "Fish & Chips": the text without its mnemonic marks.
QString WithoutMnemonic(const QString& text) {
  // Each '&' that has a character after it is dropped and that character kept as it is, so "&&"
  // leaves one '&' and a trailing '&' stays; for "&Open", i moves from 0 to 1 and 'O' is appended.
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

// Holds the menu and the action through guarded pointers: once either is destroyed, isValid turns
// false and the methods below give empty text, an empty rectangle or the invalid state instead of
// touching them.
class MenuItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemInterface(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

  bool isValid() const override { return !menu_.isNull() && !action_.isNull(); }
  // The accessible object is the action, not the menu widget that draws it.
  QObject* object() const override { return action_; }
  QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(menu_);
  }
  // No entry holds a menu of its own.
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (!isValid()) return {};
    switch (kind) {
      case QAccessible::Name: return WithoutMnemonic(action_->text());
      // The accelerator text is Qt's native text, while the press action's key binding below uses
      // KeyBindingHeard's form.
      case QAccessible::Accelerator: return action_->shortcut().toString(QKeySequence::NativeText);
      default: return {};
    }
  }
  void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    // actionGeometry is in the menu's own coordinates; only the top-left corner is mapped to the
    // screen, and the size is kept.
    const QRect place = menu_->actionGeometry(action_);
    return {menu_->mapToGlobal(place.topLeft()), place.size()};
  }

  QAccessible::Role role() const override {
    // The action is checked for null itself, since the role may be asked after it is gone, and
    // then MenuItem is given.
    return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    state.invisible = !menu_->isVisible() || !action_->isVisible();
    // A separator is disabled and not focusable here, and actionNames gives it no press action.
    state.disabled = action_->isSeparator() || !action_->isEnabled();
    state.focusable = !action_->isSeparator();
    state.focused = menu_->activeAction() == action_;
    state.hotTracked = menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // Only the action interface is offered; any other kind gives nullptr.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override {
    if (!isValid() || action_->isSeparator()) return {};
    return {pressAction()};
  }

  void doAction(const QString& actionName) override {
    // Other action names, a destroyed entry and a disabled action are all ignored.
    if (actionName == pressAction() && isValid() && action_->isEnabled()) action_->trigger();
  }

  QStringList keyBindingsForAction(const QString& actionName) const override {
    if (actionName != pressAction() || !isValid()) return {};
    const QString heard = KeyBindingHeard(action_->shortcut());
    // An action without a shortcut gives an empty string here, so it reports no binding rather
    // than one empty binding.
    if (heard.isEmpty()) return {};
    return {heard};
  }

 private:
  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
};

}  // namespace

// A new interface on each call; nothing here keeps or frees it.
QAccessibleInterface* MakeMenuItemInterface(QMenu* menu, QAction* action) {
  return new MenuItemInterface(menu, action);
}

}  // namespace ui
