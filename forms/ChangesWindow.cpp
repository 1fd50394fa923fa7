// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ChangesWindow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "forms/ChangeSummary.h"
#include "forms/Shown.h"
#include "ui/Fonts.h"
#include "ui/NativePath.h"

namespace {

constexpr QSize StartSize{430, 250};
constexpr int Gap = 8;  // between the main window's frame and this one's

QString BaseName(const std::string& path) {
  return Shown(QFileInfo(FromNativePath(path)).fileName());
}

QString FullName(const std::string& path) { return Shown(FromNativePath(path)); }

// Right of the main window when the screen has room there, else left of it, else below it;
// never off the screen.
QPoint BesidePlace(const QWidget& mainWindow, QSize size) {
  const QRect main = mainWindow.frameGeometry();
  const QScreen* screen =
      mainWindow.screen() ? mainWindow.screen() : QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect(main.topLeft(), main.size() * 3);
  QPoint place(main.right() + 1 + Gap, main.top());
  if (place.x() + size.width() > room.right()) place.setX(main.left() - Gap - size.width());
  if (place.x() < room.left()) place = QPoint(main.left(), main.bottom() + 1 + Gap);
  place.setX(
      std::clamp(place.x(), room.left(), std::max(room.left(), room.right() - size.width())));
  place.setY(
      std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
  return place;
}

}  // namespace

ChangesWindow::ChangesWindow(const loadout::Document& document, QWidget* parent)
    : QWidget(parent, Qt::Window), document_(document) {
  setObjectName("ChangesWindow");
  setWindowTitle(tr("Changes"));
  setFont(ui::WindowsFont(8));
  // Closing it must never end the program; only the main window does.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(StartSize);
  CreateControls();
}

void ChangesWindow::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* choice = new QHBoxLayout;
  compareLabel_ = new QLabel(tr("Compare &with:"), this);
  compareWith_ = new QComboBox(this);
  compareWith_->setObjectName("CompareWith");
  compareLabel_->setBuddy(compareWith_);
  choice->addWidget(compareLabel_);
  choice->addWidget(compareWith_, 1);
  layout->addLayout(choice);

  lines_ = new QPlainTextEdit(this);
  lines_->setObjectName("ChangeLines");
  lines_->setAccessibleName(tr("Changes"));
  lines_->setReadOnly(true);
  lines_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  lines_->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(lines_, 1);

  close_ = new QPushButton(tr("Close"), this);
  close_->setObjectName("CloseButton");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close_);
  layout->addLayout(buttons);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  connect(compareWith_, &QComboBox::currentIndexChanged, this, &ChangesWindow::Refresh);
}

void ChangesWindow::ShowBeside(const QWidget& mainWindow) {
  if (!placed_) {
    move(BesidePlace(mainWindow, frameGeometry().size().expandedTo(size())));
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
  lines_->setFocus();
}

void ChangesWindow::DocumentChanged() {
  // Hidden, it is brought up to date when shown; shown, at most once per turn of the loop,
  // however many edits came in it, and after the edit's handler has returned.
  if (!isVisible() || refreshPosted_) return;
  refreshPosted_ = true;
  QMetaObject::invokeMethod(this, &ChangesWindow::Refresh, Qt::QueuedConnection);
}

void ChangesWindow::CompareWith(Against against) {
  compareWith_->setCurrentIndex(against == Against::Original && Original() ? 1 : 0);
}

void ChangesWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
}

// Coming back to the window, the user sees the original as it is now.
void ChangesWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) Refresh();
}

void ChangesWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Read each time the lines are drawn: a Save may have made it, someone outside may have removed
// or replaced it, and the document is the one place that knows which file it belongs to.
std::optional<loadout::BlockSet> ChangesWindow::Original() const {
  loadout::BlockSet blocks{};
  if (!document_.ReadOriginal(blocks).Ok()) return std::nullopt;
  return blocks;
}

// "quorix4.wld" and "quorix4.wld.bak (the original)"; the second only while it reads. Filled
// again only when they change, so that an open list stays open.
void ChangesWindow::ShowChoices(bool hasOriginal) {
  const std::optional<std::string>& readFrom = document_.ReadFrom();
  QStringList choices;
  if (!readFrom) {
    choices << tr("the file read");
  } else {
    choices << BaseName(*readFrom);
    if (hasOriginal) choices << tr("%1 (the original)").arg(BaseName(*document_.OriginalPath()));
  }
  compareWith_->setEnabled(readFrom.has_value());
  QStringList shown;
  for (int i = 0; i < compareWith_->count(); ++i) shown << compareWith_->itemText(i);
  if (shown == choices) return;
  const QSignalBlocker quiet(compareWith_);
  const bool wasOriginal = compareWith_->currentIndex() == 1;
  compareWith_->clear();
  compareWith_->addItems(choices);
  compareWith_->setCurrentIndex(wasOriginal && choices.size() > 1 ? 1 : 0);
}

QString ChangesWindow::Lines(const std::optional<loadout::BlockSet>& original) const {
  const std::optional<std::string>& readFrom = document_.ReadFrom();
  if (!readFrom) return tr("Nothing has been read yet; the changes are shown once a file is read.");
  const bool againstOriginal = compareWith_->currentIndex() == 1 && original;
  const loadout::BlockSet& against = againstOriginal ? *original : document_.SavedBlocks();
  QString lines = ChangeDetails(against, document_.Blocks());
  if (!lines.isEmpty()) return lines;
  const std::string& name = againstOriginal ? *document_.OriginalPath() : *readFrom;
  return tr("No changes against %1").arg(BaseName(name));
}

// Two folders may hold files of one name: the whole path of the file compared with is told.
void ChangesWindow::ShowComparedPath(bool hasOriginal) {
  const std::optional<std::string>& readFrom = document_.ReadFrom();
  const bool againstOriginal = compareWith_->currentIndex() == 1 && hasOriginal;
  const QString compared =
      !readFrom ? QString() : FullName(againstOriginal ? *document_.OriginalPath() : *readFrom);
  if (compareWith_->toolTip() == compared) return;
  compareWith_->setToolTip(compared);
  compareWith_->setAccessibleDescription(compared);
}

void ChangesWindow::Refresh() {
  refreshPosted_ = false;
  const std::optional<loadout::BlockSet> original = Original();
  ShowChoices(original.has_value());
  ShowComparedPath(original.has_value());
  ShowLines(Lines(original));
}

// Lines that did not change keep the user's selection and place in them.
void ChangesWindow::ShowLines(const QString& text) {
  if (text == shownText_) return;
  shownText_ = text;
  const int scrolled = lines_->verticalScrollBar()->value();
  lines_->setPlainText(text);
  lines_->verticalScrollBar()->setValue(scrolled);
}
