// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Answerer.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <utility>

#ifdef _WIN32
#include "tests/support/WindowsDialogKeys.h"
#endif

namespace testsupport {

Answerer::Answerer() {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &Answerer::Poll);
  timer_.start();
}

Answerer::~Answerer() = default;

void Answerer::ChooseFile(const QString& path) { script_.push_back({Step::Choose, path, {}}); }
void Answerer::CancelDialog() { script_.push_back({Step::Cancel, {}, {}}); }
void Answerer::CloseBox(std::function<void()> whileUp) {
  script_.push_back({Step::Close, {}, std::move(whileUp)});
}

void Answerer::PressButton(const QString& text, std::function<void()> whileUp) {
  script_.push_back({Step::Press, text, std::move(whileUp)});
}

void Answerer::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  script_.push_back({Step::Key, {}, {}, key, modifiers});
}

void Answerer::WhileNextDialogUp(std::function<void(ShownFileDialog&)> check) {
  dialogCheck_ = std::move(check);
}

void Answerer::Clear() {
  script_.clear();
  boxes_.clear();
  dialogsSeen_ = 0;
  dialogCheck_ = {};
}

Answerer::Step Answerer::Next(Step::Kind fallback) {
  if (script_.empty()) return {fallback, {}, {}};
  Step step = std::move(script_.front());
  script_.pop_front();
  return step;
}

void Answerer::Poll() {
  if (AnswerWindowsDialog()) return;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible()) continue;
    if (AnswerDialog(widget) || AnswerBox(widget)) break;
  }
}

#ifdef _WIN32
// Windows' own dialog is no Qt widget: it is found as the window in front and answered by keys,
// once it takes them.
bool Answerer::AnswerWindowsDialog() {
  // A window closed frees its handle for the next one.
  if (answeredWindow_ != nullptr && !WindowStillThere(answeredWindow_)) answeredWindow_ = nullptr;
  void* window = nullptr;
  const QString title = FileDialogInFront(&window);
  if (window == nullptr || window == answeredWindow_) return false;
  answeredWindow_ = window;
  ++dialogsSeen_;
  WindowsFileDialog seen{title, window};
  if (dialogCheck_) std::exchange(dialogCheck_, {})(seen);
  const Step step = Next(Step::Cancel);
  if (step.What == Step::Choose)
    TypeIntoWindowInFront(QDir::toNativeSeparators(step.Path));
  else
    PressEscapeInWindowInFront();
  return true;
}

bool Answerer::AnswerDialog(QWidget* /*widget*/) { return false; }
#else
bool Answerer::AnswerWindowsDialog() { return false; }

bool Answerer::AnswerDialog(QWidget* widget) {
  auto* dialog = qobject_cast<QFileDialog*>(widget);
  if (!dialog || dialog->property("testsupport-answered").toBool()) return false;
  dialog->setProperty("testsupport-answered", true);
  ++dialogsSeen_;
  if (dialogCheck_) std::exchange(dialogCheck_, {})(*dialog);
  const Step step = Next(Step::Cancel);
  if (step.What != Step::Choose) {
    dialog->reject();
    return true;
  }
  // Type the name as a user would, then press Return.
  auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
  if (nameEdit) {
    nameEdit->setFocus();
    nameEdit->clear();
    QTest::keyClicks(nameEdit, step.Path);
    QTest::keyClick(nameEdit, Qt::Key_Return);
  }
  if (dialog->isVisible()) {
    dialog->selectFile(step.Path);
    QMetaObject::invokeMethod(dialog, "accept");
  }
  return true;
}
#endif

bool Answerer::AnswerBox(QWidget* widget) {
  auto* box = qobject_cast<QMessageBox*>(widget);
  if (!box || box->property("testsupport-answered").toBool()) return false;
  box->setProperty("testsupport-answered", true);
  boxes_.push_back(Describe(box));
  // Answered from a timer of its own, so that the polling timer is free again while the
  // action runs: a box the action opens is then answered too.
  QTimer::singleShot(0, box, [box, step = Next(Step::Close)] {
    if (step.WhileUp) step.WhileUp();
    Answer(box, step);
  });
  return true;
}

void Answerer::Answer(QMessageBox* box, const Step& step) {
  if (step.What == Step::Key) {
    QTest::keyClick(box, step.Pressed, step.Modifiers);
    return;
  }
  QAbstractButton* pressed = box->button(QMessageBox::Ok);
  if (step.What == Step::Press) {
    pressed = nullptr;
    for (QAbstractButton* button : box->buttons())
      if (button->text() == step.Path) pressed = button;
    // A script naming a button the box lacks must not press another one.
    if (!pressed) {
      qWarning("the box has no button \"%s\"", qPrintable(step.Path));
      pressed = box->escapeButton();
    }
  }
  // Unscripted, a question is left as Escape leaves it, so nothing is saved or thrown away.
  if (!pressed) pressed = box->escapeButton();
  if (!pressed && !box->buttons().isEmpty()) pressed = box->buttons().first();
  if (pressed)
    QTest::mouseClick(pressed, Qt::LeftButton);
  else
    box->done(0);
}

void VerifyOnlyBox(const Answerer& answers, const QString& caption, const QString& text) {
  QCOMPARE(answers.Boxes().size(), std::size_t{1});
  const SeenBox& box = answers.Boxes().front();
  QCOMPARE(box.Caption, caption);
  QCOMPARE(box.Text, text);
  QCOMPARE(box.Icon, QMessageBox::NoIcon);
  QCOMPARE(box.Buttons, 1);
  QVERIFY(!box.HasParent);
}

}  // namespace testsupport
