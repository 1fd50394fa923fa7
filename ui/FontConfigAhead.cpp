// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FontConfigAhead.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace ui {

// Qt's font database starts with this same call, which then finds the configuration loaded.
// Should loading fail here, it fails there too and Qt says so as it always has; should no
// thread start, Qt loads it in turn.
FontConfigAhead::FontConfigAhead() {
  try {
    loader_ = std::jthread([] { FcInit(); });
  } catch (const std::system_error&) {
  }
}

void FontConfigAhead::Wait() {
  if (loader_.joinable()) loader_.join();
}

}  // namespace ui
