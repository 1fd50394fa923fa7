// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace testsupport {

// Windows' own file dialog has no Qt controls to type into: the tests answer it as a user does,
// by keys sent to the window in front. Windows only.

/** whether a window of this program titled `title` is in front, so that it takes the keys */
bool WindowInFront(const QString& title);

/** `text` typed as keys over what the focused field of the window in front holds, then Return */
void TypeIntoWindowInFront(const QString& text);

}  // namespace testsupport
