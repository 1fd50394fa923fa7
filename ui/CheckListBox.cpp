// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CheckListBox.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>

namespace ui {

namespace {

// Every entry gets the same height, whatever the font and style would ask for.
class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

  void SetHeight(int height) { height_ = height; }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

/** the keys that click the mark of the entry with the focus, whatever modifiers are held */
bool IsMarkKey(int key) {
  return key == Qt::Key_Space || key == Qt::Key_Select || key == Qt::Key_Return ||
         key == Qt::Key_Enter;
}

}  // namespace

CheckListBox::CheckListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  setItemDelegate(new FixedHeightDelegate(itemHeight_, this));
  connect(this, &QListWidget::currentRowChanged, this, &CheckListBox::OnCurrentRowChanged);
  connect(this, &QListWidget::itemChanged, this, &CheckListBox::OnItemChanged);
}

void CheckListBox::SetItems(const QStringList& texts) {
  clear();
  marks_.assign(std::size_t(texts.size()), false);
  // Each entry is made whole before it joins the list, so that setting its flags and mark
  // reports no change to the list and its view.
  for (const QString& text : texts) {
    auto* item = new QListWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    addItem(item);
  }
}

void CheckListBox::SetItemHeight(int pixels) {
  itemHeight_ = pixels;
  if (auto* delegate = dynamic_cast<FixedHeightDelegate*>(itemDelegate()))
    delegate->SetHeight(pixels);
  doItemsLayout();
}

bool CheckListBox::Checked(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry != nullptr && entry->checkState() == Qt::Checked;
}

// Qt reports no signal for a mark set here, so the program's changes run nothing.
void CheckListBox::SetChecked(int index, bool checked) {
  QListWidgetItem* entry = item(index);
  if (entry != nullptr) entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// The press selects the entry without reporting it; the release toggles the mark and reports
// the click, as with the mouse.
void CheckListBox::ClickMark(int index) {
  QListWidgetItem* entry = item(index);
  if (entry == nullptr) return;
  mouseSelecting_ = true;
  if (ItemIndex() != index) setCurrentRow(index);
  mouseSelecting_ = false;
  selectedByPress_ = false;
  entry->setCheckState(entry->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  emit Click();
}

// Qt reports every change of an entry's data; only a change of its mark is told, once.
void CheckListBox::OnItemChanged(QListWidgetItem* entry) {
  const int index = row(entry);
  if (index < 0) return;
  if (std::size_t(index) >= marks_.size()) marks_.resize(std::size_t(count()), false);
  const bool checked = entry->checkState() == Qt::Checked;
  if (marks_[std::size_t(index)] == checked) return;
  marks_[std::size_t(index)] = checked;
  if (!QAccessible::isActive()) return;
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(this, changed);
  event.setChild(index);
  QAccessible::updateAccessibility(&event);
}

int CheckListBox::ItemIndex() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid() || !selectionModel()->isSelected(current)) return -1;
  return current.row();
}

// Only the left button acts, and only on an entry. Qt's own press on a check mark
// toggles without selecting, so the pressed entry is selected here first. A press that
// selects an entry is reported once, at its release, after the release toggled the mark.
void CheckListBox::mousePressEvent(QMouseEvent* event) {
  typedAt_.invalidate();
  pressedRow_ = row(itemAt(event->position().toPoint()));
  pressedOnItem_ = event->button() == Qt::LeftButton && pressedRow_ >= 0;
  if (!pressedOnItem_) {
    event->accept();
    return;
  }
  mouseSelecting_ = true;
  if (ItemIndex() != pressedRow_) setCurrentRow(pressedRow_);
  QListWidget::mousePressEvent(event);
  mouseSelecting_ = false;
}

void CheckListBox::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressedOnItem_ || event->button() != Qt::LeftButton) {
    setState(NoState);
    event->accept();
    return;
  }
  const int releasedRow = row(itemAt(event->position().toPoint()));
  const bool selectedByPress = selectedByPress_;
  selectedByPress_ = false;
  if (releasedRow >= 0) {
    QListWidget::mouseReleaseEvent(event);
  } else {
    // Qt would select what lies under the release, which is nothing here, and so drop
    // the selection; the entry the press selected stays selected instead.
    setState(NoState);
    event->accept();
  }
  if (releasedRow == pressedRow_ || selectedByPress) emit Click();
}

// Qt would let the release after a double click pass without toggling the mark.
void CheckListBox::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// Qt's own Space toggles the mark without a click, which left the mark saying what the
// handler never saw; these keys are a click on the mark of the entry the focus is on.
// A Space typed while a search is under way is part of the name searched for ("300 gal").
void CheckListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && SearchUnderWay() &&
      (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0) {
    event->accept();
    keyboardSearch(QStringLiteral(" "));
    return;
  }
  // Any other key that types nothing, such as Down, ends the search.
  const QString typed = event->text();
  if (typed.isEmpty() || !typed.front().isPrint()) typedAt_.invalidate();
  if (!IsMarkKey(event->key())) {
    QListWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  if (event->isAutoRepeat()) return;
  const int row = currentRow();
  if (row >= 0) ClickMark(row);
}

// Only a newly selected entry counts: keyboard focus alone makes an entry current
// without selecting it.
void CheckListBox::OnCurrentRowChanged() {
  if (ItemIndex() < 0) return;
  if (mouseSelecting_) {
    selectedByPress_ = true;
    return;
  }
  selectedByPress_ = false;
  emit Click();
}

bool CheckListBox::SearchUnderWay() const {
  return typedAt_.isValid() && typedAt_.elapsed() <= QApplication::keyboardInputInterval();
}

bool CheckListBox::Matches(int index, const QString& typed) const {
  if (searchMatch_) return searchMatch_(index, typed);
  return item(index)->text().startsWith(typed, Qt::CaseInsensitive);
}

// A keyboard selection like Up and Down: reported as one, also for an entry that was current
// without being selected.
void CheckListBox::SelectFound(int index) {
  if (ItemIndex() == index) return;
  const bool current = currentRow() == index;
  setCurrentRow(index);
  scrollToItem(item(index));
  if (current) emit Click();
}

// A new search starts after the selected entry; more letters typed look again from the entry
// found so far, so "m" then "k" goes on from the first "m" to the first "mk".
void CheckListBox::keyboardSearch(const QString& search) {
  // Keys such as Escape arrive as control characters; they are no part of a name.
  const bool printable =
      std::all_of(search.begin(), search.end(), [](QChar c) { return c.isPrint(); });
  if (search.isEmpty() || !printable || count() == 0) return;
  const bool fresh = !SearchUnderWay();
  // A Space begins no search: alone it is the mark key.
  if (fresh && search.trimmed().isEmpty()) return;
  typedAt_.start();
  typed_ = fresh ? search : typed_ + search;
  const bool sameLetter = typed_.size() > 1 && typed_.count(typed_.back()) == typed_.size();
  const QString wanted = sameLetter ? QString(typed_.back()) : typed_;
  const int selected = ItemIndex();
  int from = 0;
  if (selected >= 0) from = fresh || sameLetter ? selected + 1 : selected;
  for (int step = 0; step < count(); ++step) {
    const int index = (from + step) % count();
    if (Matches(index, wanted)) {
      SelectFound(index);
      return;
    }
  }
}

}  // namespace ui
