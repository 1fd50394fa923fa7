// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CheckListBoxAccessibility.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QScrollBar>
#include <utility>

#include "ui/CheckListBox.h"
#include "ui/PostedInput.h"

namespace ui {

namespace {

// What a screen reader asks of the list runs inside its request; what the window does in
// answer (a message box with its own loop) runs just after, so the request is answered first.
// A list that takes no input refuses the action, then and when its answer runs.
template <typename Work>
void Later(CheckListBox* list, Work work) {
  PostInput(list, std::move(work));
}

class ListInterface;

// One entry, known by its row. The list's interface makes it and owns it.
class EntryInterface : public QAccessibleInterface,
                       public QAccessibleActionInterface,
                       public QAccessibleTableCellInterface {
 public:
  EntryInterface(CheckListBox* list, int row) : list_(list), row_(row) {}

  bool isValid() const override { return list_ && row_ < list_->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
  }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

  QString text(QAccessible::Text kind) const override {
    const QListWidgetItem* entry = Entry();
    if (entry == nullptr) return {};
    switch (kind) {
      case QAccessible::Name: return entry->text();
      case QAccessible::Description: return entry->toolTip();
      default: return {};
    }
  }
  void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}

  QRect rect() const override {
    const QListWidgetItem* entry = Entry();
    if (entry == nullptr) return {};
    const QRect shown = list_->visualItemRect(entry);
    return shown.translated(list_->viewport()->mapToGlobal(QPoint(0, 0)));
  }

  // Qt 6.4's bridge carries no "checkable" state, and Orca tells "not checked" only of what is
  // checkable or a check box: as check boxes the entries tell both states, as the rack boxes do.
  QAccessible::Role role() const override { return QAccessible::CheckBox; }

  QAccessible::State state() const override {
    QAccessible::State state;
    const QListWidgetItem* entry = Entry();
    if (entry == nullptr) {
      state.invalid = true;
      return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.selected = entry->isSelected();
    state.checkable = true;
    state.checked = entry->checkState() == Qt::Checked;
    state.disabled = !list_->isEnabled();
    state.focused = list_->hasFocus() && list_->currentRow() == row_;
    if (!list_->isVisible()) state.invisible = true;
    if (!list_->viewport()->rect().intersects(list_->visualItemRect(entry))) state.offscreen = true;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  // Toggle is a click on the mark: the mark changes and the list's click handler runs.
  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& actionName) override {
    if (actionName != toggleAction() || !isValid() || !list_->isEnabled()) return;
    Later(list_.data(), [row = row_](CheckListBox* list) { list->ClickMark(row); });
  }
  QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

  bool isSelected() const override {
    const QListWidgetItem* entry = Entry();
    return entry != nullptr && entry->isSelected();
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return 0; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QListWidgetItem* Entry() const { return list_ ? list_->item(row_) : nullptr; }

  QPointer<CheckListBox> list_;
  int row_;
};

// The list: its children are its entries, in order, and it is a one-column table of them.
class ListInterface : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit ListInterface(CheckListBox* list) : QAccessibleWidget(list, QAccessible::List) {}

  ~ListInterface() override {
    for (const QAccessible::Id id : std::as_const(entries_))
      QAccessible::deleteAccessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return Shown()->count(); }

  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= Shown()->count()) return nullptr;
    if (const auto known = entries_.constFind(index); known != entries_.constEnd())
      return QAccessible::accessibleInterface(*known);
    auto* entry = new EntryInterface(Shown(), index);
    entries_.insert(index, QAccessible::registerAccessibleInterface(entry));
    return entry;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr || child->parent() != this) return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (auto known = entries_.constBegin(); known != entries_.constEnd(); ++known)
      if (known.value() == id) return known.key();
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint point = Shown()->viewport()->mapFromGlobal(QPoint(x, y));
    const QListWidgetItem* entry = Shown()->itemAt(point);
    return entry ? child(Shown()->row(entry)) : nullptr;
  }

  QAccessibleInterface* focusChild() const override {
    if (Shown()->hasFocus() && Shown()->currentRow() >= 0) return child(Shown()->currentRow());
    return nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    return column == 0 ? child(row) : nullptr;
  }
  int selectedCellCount() const override { return int(selectedRows().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    for (const int row : selectedRows()) cells << child(row);
    return cells;
  }
  QString columnDescription(int /*column*/) const override { return {}; }
  QString rowDescription(int /*row*/) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return int(selectedRows().size()); }
  int columnCount() const override { return 1; }
  int rowCount() const override { return Shown()->count(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override {
    const int selected = Shown()->ItemIndex();
    if (selected < 0) return {};
    return {selected};
  }
  bool isColumnSelected(int /*column*/) const override { return false; }
  bool isRowSelected(int row) const override { return row >= 0 && row == Shown()->ItemIndex(); }
  // Selecting an entry is what the arrow keys do: the list's click handler runs.
  bool selectRow(int row) override {
    if (row < 0 || row >= Shown()->count() || !Shown()->isEnabled()) return false;
    Later(Shown(), [row](CheckListBox* list) { list->setCurrentRow(row); });
    return true;
  }
  bool selectColumn(int /*column*/) override { return false; }
  bool unselectRow(int /*row*/) override { return false; }
  bool unselectColumn(int /*column*/) override { return false; }
  // Entries are known by their rows, which stay; there is nothing to forget.
  void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

 private:
  CheckListBox* Shown() const { return static_cast<CheckListBox*>(widget()); }

  /** the entries asked for so far, by row */
  mutable QHash<int, QAccessible::Id> entries_;
};

}  // namespace

QAccessibleInterface* MakeCheckListBoxInterface(CheckListBox* list) {
  return new ListInterface(list);
}

}  // namespace ui
