// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessibility.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QMenu>
#include <QPointer>

#include "ui/CheckListBox.h"
#include "ui/CheckListBoxAccessibility.h"
#include "ui/Label.h"
#include "ui/MenuItemAccessibility.h"
#include "ui/NameHeardAsText.h"
#include "ui/Notice.h"

namespace ui {

namespace {

// A label is text, as Qt describes any label, until someone listens to its clicks: then it
// is a button whose press action does what a click does, with the label's key binding, and
// checked while the label stands for what is selected. Qt keeps the first description it
// makes of a widget, often made while the widget is still being built, so the role is
// looked up each time it is asked for. As text, its name and text are what it shows, unless
// the program gave it a name of its own; a blank label is named by its description.
class LabelInterface : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit LabelInterface(Label* label) : QAccessibleWidget(label) {}

  QAccessible::Role role() const override {
    return Shown()->Clickable() ? QAccessible::Button : QAccessible::StaticText;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Shown()->Clickable()) {
      state.checkable = true;
      state.checked = Shown()->Checked();
    }
    return state;
  }

  // Named by what it shows; while it shows nothing but blanks, by what it is for.
  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind != QAccessible::Name || !text.isEmpty()) return text;
    if (Shown()->text().trimmed().isEmpty() && !Shown()->accessibleDescription().isEmpty())
      return Shown()->accessibleDescription();
    return Shown()->text();
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && !Shown()->Clickable())
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QStringList actionNames() const override {
    if (!Shown()->Clickable()) return {};
    return {pressAction()};
  }

  void doAction(const QString& actionName) override {
    if (actionName == pressAction() && Shown()->Clickable() && Shown()->isEnabled())
      Shown()->Press();
  }

  QStringList keyBindingsForAction(const QString& actionName) const override {
    if (actionName != pressAction() || Shown()->KeyBinding().isEmpty()) return {};
    return {Shown()->KeyBinding()};
  }

  // The text it shows, read-only, with no selection and no cursor of its own.
  void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
  void removeSelection(int /*selectionIndex*/) override {}
  void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QString text(int startOffset, int endOffset) const override {
    const QString shown = Shown()->text();
    if (endOffset < 0 || endOffset > shown.size()) endOffset = int(shown.size());
    if (startOffset < 0 || startOffset > endOffset) return {};
    return shown.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return int(Shown()->text().size()); }
  QRect characterRect(int /*offset*/) const override { return {}; }
  int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = offset;
    *endOffset = offset;
    return {};
  }

 private:
  Label* Shown() const { return static_cast<Label*>(widget()); }
};

// Qt describes a window made of a plain widget as a "client" area, which a screen reader
// does not take for a window; it is one, named by its title, as Qt names it, except that the
// unsaved-changes marker is said in words: a screen reader speaks no punctuation.
class WindowInterface : public QAccessibleWidget {
 public:
  explicit WindowInterface(QWidget* window) : QAccessibleWidget(window) {}

  QAccessible::Role role() const override {
    return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
  }

  QString text(QAccessible::Text kind) const override {
    const QWidget* window = widget();
    if (kind != QAccessible::Name || !window->isWindow() || !window->isWindowModified() ||
        window->isMinimized() || !window->accessibleName().isEmpty())
      return QAccessibleWidget::text(kind);
    QString title = window->windowTitle();
    title.remove(QStringLiteral("[*]"));
    //: A window's name for screen readers while it has unsaved changes; %1 is its title.
    return QCoreApplication::translate("ui::Accessibility", "%1, unsaved changes").arg(title);
  }
};

// A notice is news: a screen reader speaks it when it appears, by its text alone.
class NoticeInterface : public QAccessibleWidget {
 public:
  explicit NoticeInterface(Notice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<Notice*>(widget())->text();
    if (kind == QAccessible::Description) return {};
    return QAccessibleWidget::text(kind);
  }
};

/** a window whose class is QWidget, or a class made directly on it (the program's windows); a
 * menu is Qt's, which shows its entries */
bool IsPlainWindow(QObject* object) {
  if (!object->isWidgetType() || !static_cast<QWidget*>(object)->isWindow()) return false;
  if (qobject_cast<QMenu*>(object) != nullptr) return false;
  const QMetaObject* type = object->metaObject();
  return type == &QWidget::staticMetaObject || type->superClass() == &QWidget::staticMetaObject;
}

/** the menu that shows `action`, if one does */
QMenu* MenuShowing(const QAction* action) {
  for (QObject* shown : action->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(shown)) return menu;
  return nullptr;
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (object == nullptr) return nullptr;
  // Qt asks with each class name of the object in turn, the object's own first.
  if (className != QLatin1String(object->metaObject()->className())) return nullptr;
  if (auto* label = qobject_cast<Label*>(object)) return new LabelInterface(label);
  if (auto* notice = qobject_cast<Notice*>(object)) return new NoticeInterface(notice);
  if (auto* list = qobject_cast<CheckListBox*>(object)) return MakeCheckListBoxInterface(list);
  if (IsPlainWindow(object)) return new WindowInterface(static_cast<QWidget*>(object));
  // Qt's menu asks for its entries here first, each by its action.
  if (auto* action = qobject_cast<QAction*>(object)) {
    QMenu* menu = MenuShowing(action);
    return menu ? MakeMenuItemInterface(menu, action) : nullptr;
  }
  return nullptr;
}

// A window's name is its title with the unsaved-changes marker; Qt tells a screen reader of
// neither change, so a Save, a Read or an undo back to what was saved would go unheard.
class WindowNameWatcher : public QObject {
 public:
  explicit WindowNameWatcher(QObject* parent) : QObject(parent) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::WindowTitleChange || type == QEvent::ModifiedChange ||
         type == QEvent::Show) &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
        QAccessible::isActive())
      NameMayHaveChanged(static_cast<QWidget*>(watched), type != QEvent::Show);
    return QObject::eventFilter(watched, event);
  }

 private:
  void NameMayHaveChanged(QWidget* window, bool tell) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
    if (face == nullptr) return;
    const QString name = face->text(QAccessible::Name);
    auto known = names_.find(window);
    if (known == names_.end()) {
      connect(window, &QObject::destroyed, this, [this, window] { names_.remove(window); });
      known = names_.insert(window, QString());
    } else if (*known == name) {
      return;
    }
    *known = name;
    if (!tell) return;
    QAccessibleEvent changed(window, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    TellNameAsText(face, name);
  }

  /** each window's name as last told; a window is known from its first show or title change */
  QHash<const QObject*, QString> names_;
};

}  // namespace

void InstallAccessibility(QApplication& application) {
  QAccessible::installFactory(Factory);
  application.installEventFilter(new WindowNameWatcher(&application));
}

}  // namespace ui
