// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class QWidget;

namespace testsupport {

/** true when the program runs on an X server, where the input below takes the user's way */
bool OnX11();

/**
 * Input sent to `window` through the X server, so that it comes as a user's does: into the
 * program's queue of window system events, read whenever the program looks at that queue.
 * `keysym` is X's name of the key (0x20 space, 0x7a z); `control` holds Ctrl down.
 */
void SendX11Key(const QWidget& window, std::uint32_t keysym, bool control);
/** the request to close that a window manager sends for Alt+F4 or the title bar's close */
void SendX11Close(const QWidget& window);

}  // namespace testsupport
