// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <memory>

#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "tests/support/Answerer.h"

class QCheckBox;
class QPushButton;

namespace ui {
class CheckListBox;
class Label;
}  // namespace ui

namespace testsupport {

/**
 * The two windows as the program starts them, with the file dialog and message boxes
 * answered by script, and the user's actions as mouse clicks and key presses.
 */
class Editor {
 public:
  Editor();
  ~Editor();

  /** shows the main window; the start-up dialog gets `path`, or is cancelled when empty */
  void Start(const QString& path);
  /** Start, then Read */
  void StartAndRead(const QString& path);

  TForm1& Form1() { return *form1_; }
  const TForm1& Form1() const { return *form1_; }
  TForm2& Form2() { return *form2_; }
  /** what the main window edits */
  const loadout::Document& Document() const { return form1_->Document(); }
  Answerer& Answers() { return answerer_; }

  QCheckBox* Box(int pylon, int position) const;
  QCheckBox* Box(const QString& name) const;
  ui::Label* PylonLabel(int pylon) const;
  ui::Label* Label10() const;
  ui::CheckListBox* List() const;
  QPushButton* Button(const QString& name) const;

  void ClickPylonLabel(int pylon);
  void ClickBox(int pylon, int position);
  /** a click on the entry's check mark, which toggles it */
  void ClickMark(int index);
  /** a click on the entry's text, which selects it and leaves the mark alone */
  void ClickText(int index);
  void PressSpace();
  /** a key pressed where the main window's focus is, once the window is active as it is for
   * a user typing into it */
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void ClickRead() { ClickButton("Button1"); }
  void ClickSave() { ClickButton("Button2"); }
  void ClickUpdate() { ClickButton("Button3"); }
  void ClickButton(const QString& name);

  bool Checked(int index) const;
  QPoint MarkPoint(int index) const;
  QPoint TextPoint(int index) const;

 private:
  template <typename T>
  T* Find(const QString& name) const;

  Answerer answerer_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
};

}  // namespace testsupport
