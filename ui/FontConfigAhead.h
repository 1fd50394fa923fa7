// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace ui {

/**
 * Loads the system's font configuration on a second thread, while the application object
 * connects to the display, so that the first window's first font does not wait for it.
 * Ask for no font before Wait(); the end of the object waits too.
 */
class FontConfigAhead {
 public:
  FontConfigAhead();

  void Wait();

 private:
  std::jthread loader_;
};

}  // namespace ui
