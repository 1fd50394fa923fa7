#include "ui/CheckListBox.h"

#include <QMouseEvent>
#include <QStyledItemDelegate>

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

}  // namespace

CheckListBox::CheckListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  setItemDelegate(new FixedHeightDelegate(itemHeight_, this));
  connect(this, &QListWidget::currentRowChanged, this, &CheckListBox::OnCurrentRowChanged);
}

void CheckListBox::SetItems(const QStringList& texts) {
  clear();
  for (const QString& text : texts) {
    auto* item = new QListWidgetItem(text, this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

void CheckListBox::SetItemHeight(int pixels) {
  itemHeight_ = pixels;
  static_cast<FixedHeightDelegate*>(itemDelegate())->SetHeight(pixels);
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

int CheckListBox::ItemIndex() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid() || !selectionModel()->isSelected(current)) return -1;
  return current.row();
}

// A press on no entry changes nothing. A left press that selects an entry is reported
// once, at its release, after the release has toggled the mark.
void CheckListBox::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  pressedRow_ = row(itemAt(point));
  pressedOnItem_ = pressedRow_ >= 0;
  if (!pressedOnItem_) {
    event->accept();
    return;
  }
  mouseSelecting_ = event->button() == Qt::LeftButton;
  QListWidget::mousePressEvent(event);
  mouseSelecting_ = false;
}

void CheckListBox::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressedOnItem_) {
    event->accept();
    return;
  }
  const bool onPressedEntry = row(itemAt(event->position().toPoint())) == pressedRow_;
  const bool selectedByPress = selectedByPress_;
  selectedByPress_ = false;
  QListWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && (onPressedEntry || selectedByPress)) emit Click();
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

}  // namespace ui
