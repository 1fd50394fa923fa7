// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace ui {

/**
 * While it exists, every shown window of the program but `kept` is disabled: it takes no
 * clicks, keys, drops, screen reader actions or requests to close. Each window comes back
 * enabled at its end, with the focus where it was.
 */
class OtherWindowsDisabled : public QObject {
 public:
  explicit OtherWindowsDisabled(QWidget* kept = nullptr);
  ~OtherWindowsDisabled() override;
  OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
  OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Disabled {
    QPointer<QWidget> Window;
    QPointer<QWindow> Handle;  // where the window system's events come first
    QPointer<QWidget> Focus;
  };
  std::vector<Disabled> disabled_;
};

}  // namespace ui
