// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace ui {

class OtherWindowsDisabled;

/**
 * A call that may wait for something outside the program, such as another program's lock.
 * From its first Tick the cursor shows that the program is busy and the windows are disabled,
 * and each Tick lets them paint; both end with the wait. Input meanwhile is dropped, not kept.
 */
class BusyWait {
 public:
  BusyWait();
  ~BusyWait();
  BusyWait(const BusyWait&) = delete;
  BusyWait& operator=(const BusyWait&) = delete;

  /** one moment of the wait */
  void Tick();

 private:
  std::unique_ptr<OtherWindowsDisabled> disabled_;
};

}  // namespace ui
