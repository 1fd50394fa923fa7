// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// Windows' own file dialog has no Qt controls to type into: the tests answer it as a user does,
// by keys sent to the window in front. Windows only.

/** whether a window of this program titled `title` is in front, so that it takes the keys */
bool WindowInFront(const QString& title);

/**
 * the title of Windows' own file dialog when one of this program's is in front, so that it
 * takes the keys; empty when none is. `handle` (a HWND) tells one dialog from the next.
 */
QString FileDialogInFront(void** handle = nullptr);

/** the names Windows' dialog `handle` lists, as it shows them now */
QStringList ListedIn(void* handle);

/** whether the window `handle` names is still there */
bool WindowStillThere(void* handle);

/** Escape, as a user cancels the window in front */
void PressEscapeInWindowInFront();

/** `text` typed as keys over what the focused field of the window in front holds, then Return */
void TypeIntoWindowInFront(const QString& text);

}  // namespace testsupport
