// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include "forms/ControlNames.h"
#include "loadout/PylonGroups.h"
#include "ui/CheckListBox.h"
#include "ui/Label.h"

namespace testsupport {

// Members are built in declaration order, so the answerer and its polling timer exist before
// either window. The help window is handed to the main window here, before any test shows it.
Editor::Editor() : form1_(std::make_unique<TForm1>()), form2_(std::make_unique<TForm2>()) {
  form1_->SetHelpWindow(form2_.get());
}

// Both windows are hidden before they are destroyed.
Editor::~Editor() {
  form1_->hide();
  form2_->hide();
}

// The step is queued before the window is shown, so it is already waiting when the start-up dialog
// opens. A window that never gets exposed only logs a warning, and the test goes on.
void Editor::Start(const QString& path) {
  if (path.isEmpty())
    answerer_.CancelDialog();
  else
    answerer_.ChooseFile(path);
  form1_->show();
  if (!QTest::qWaitForWindowExposed(form1_.get())) qWarning("the main window was not exposed");
}

void Editor::StartAndRead(const QString& path) {
  Start(path);
  ClickRead();
}

template <typename T>
T* Editor::Find(const QString& name) const {
  T* widget = form1_->findChild<T*>(name);
  if (!widget) qFatal("no control named %s", qPrintable(name));
  return widget;
}

QCheckBox* Editor::Box(int pylon, int position) const { return Box(RackBoxName(pylon, position)); }
QCheckBox* Editor::Box(const QString& name) const { return Find<QCheckBox>(name); }
ui::Label* Editor::PylonLabel(int pylon) const { return Find<ui::Label>(PylonLabelName(pylon)); }
ui::Label* Editor::Label10() const { return Find<ui::Label>("Label10"); }
ui::CheckListBox* Editor::List() const { return Find<ui::CheckListBox>("CheckListBox1"); }
QPushButton* Editor::Button(const QString& name) const { return Find<QPushButton>(name); }

void Editor::ClickPylonLabel(int pylon) { QTest::mouseClick(PylonLabel(pylon), Qt::LeftButton); }
void Editor::ClickBox(int pylon, int position) {
  QTest::mouseClick(Box(pylon, position), Qt::LeftButton);
}
void Editor::ClickButton(const QString& name) { QTest::mouseClick(Button(name), Qt::LeftButton); }

bool Editor::Checked(int index) const { return List()->Checked(index); }

// The item is scrolled into view first so that visualItemRect returns on-screen viewport
// coordinates. The option is filled in as the view fills it for an item with a check mark and
// text, and the style then places the indicator. The result is the centre of that rectangle.
QPoint Editor::MarkPoint(int index) const {
  ui::CheckListBox* list = List();
  QListWidgetItem* item = list->item(index);
  list->scrollToItem(item);
  QStyleOptionViewItem option;
  option.initFrom(list->viewport());
  option.rect = list->visualItemRect(item);
  option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
  option.text = item->text();
  return list->style()
      ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list)
      .center();
}

// The point lies two thirds of the way across the item, at its vertical centre, well to the right
// of the check mark. For a rect with left 0 and width 300, x is 200.
QPoint Editor::TextPoint(int index) const {
  ui::CheckListBox* list = List();
  QListWidgetItem* item = list->item(index);
  list->scrollToItem(item);
  const QRect rect = list->visualItemRect(item);
  return {rect.left() + rect.width() * 2 / 3, rect.center().y()};
}

void Editor::ClickMark(int index) {
  const QPoint point = MarkPoint(index);
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, point);
}

void Editor::ClickText(int index) {
  const QPoint point = TextPoint(index);
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, point);
}

void Editor::PressSpace() { QTest::keyClick(List(), Qt::Key_Space); }

// Keys reach a window only while it is active, so the window is activated first and this waits for
// it; a timeout only warns. The key goes to the focused widget, or to the form when nothing has
// focus.
void Editor::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  TForm1& form = *form1_;
  if (QApplication::activeWindow() != &form) {
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) qWarning("the main window did not become active");
  }
  QWidget* focus = form.focusWidget();
  QTest::keyClick(focus ? focus : &form, key, modifiers);
}

}  // namespace testsupport
