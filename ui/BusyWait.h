// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

/**
 * A call that may wait for something outside the program, such as another program's lock.
 * From its first Tick the cursor shows that the program is busy, and each Tick lets the
 * windows paint while they take no input; the cursor is restored when the wait goes.
 * Handlers that still run meanwhile (a drop, a screen reader's action) ask Underway and
 * leave alone what the waiting call works on.
 */
class BusyWait {
 public:
  BusyWait();
  ~BusyWait();
  BusyWait(const BusyWait&) = delete;
  BusyWait& operator=(const BusyWait&) = delete;

  /** one moment of the wait */
  void Tick();

  /** true while any BusyWait exists */
  static bool Underway() { return underway_ > 0; }

 private:
  bool cursorShown_ = false;
  static inline int underway_ = 0;
};

}  // namespace ui
