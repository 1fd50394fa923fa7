// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

#include "tests/support/SeenBox.h"

class QFileDialog;
class QMessageBox;
class QWidget;

namespace testsupport {

#ifdef _WIN32
/** Windows' own file dialog, as a test sees it from outside: a window with a title */
struct WindowsFileDialog {
  QString Title;
  void* Window = nullptr;  // its HWND
};
using ShownFileDialog = WindowsFileDialog;
#else
using ShownFileDialog = QFileDialog;
#endif

/**
 * Answers the boxes and file dialogs the program opens, in the order they come: a file
 * dialog takes the next scripted path (or Cancel), a message box is closed with OK after
 * an optional action runs while it is up. Boxes nobody scripted are recorded and closed,
 * so a test fails on its checks instead of hanging.
 */
class Answerer : public QObject {
 public:
  Answerer();
  ~Answerer() override;

  /** the next file dialog gets this path typed in and Open pressed */
  void ChooseFile(const QString& path);
  /** the next file dialog is cancelled */
  void CancelDialog();
  /** the next message box is closed with OK; `whileUp` runs first, with the box still open */
  void CloseBox(std::function<void()> whileUp = {});
  /** the next message box is answered by a click on the button with this text ("&Save") */
  void PressButton(const QString& text, std::function<void()> whileUp = {});
  /** the next message box is answered by this key, as Escape, Return or Alt+S */
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  /** `check` runs once, with the next file dialog up, before that dialog is answered */
  void WhileNextDialogUp(std::function<void(ShownFileDialog&)> check);

  const std::vector<SeenBox>& Boxes() const { return boxes_; }
  int DialogsSeen() const { return dialogsSeen_; }
  bool AllUsed() const { return script_.empty(); }
  void Clear();

 private:
  struct Step {
    enum Kind { Choose, Cancel, Close, Press, Key } What;
    QString Path;  // or the text of the button to press
    std::function<void()> WhileUp;
    Qt::Key Pressed = Qt::Key_unknown;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
  };

  void Poll();
  bool AnswerDialog(QWidget* widget);
  bool AnswerWindowsDialog();
  bool AnswerBox(QWidget* widget);
  Step Next(Step::Kind fallback);
  static void Answer(QMessageBox* box, const Step& step);

  QTimer timer_;
  std::deque<Step> script_;
  std::vector<SeenBox> boxes_;
  std::function<void(ShownFileDialog&)> dialogCheck_;
#ifdef _WIN32
  void* answeredWindow_ = nullptr;  // Windows' dialog answered last, while it is still up
#endif
  int dialogsSeen_ = 0;
};

/**
 * Checks that the only box seen so far showed `caption` and `text` the way the program shows its
 * messages: no icon, one button, no parent window.
 */
void VerifyOnlyBox(const Answerer& answers, const QString& caption, const QString& text);

}  // namespace testsupport
