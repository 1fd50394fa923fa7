// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace testsupport {

// The clipboard as other Windows programs see it, through Windows' own calls, past whatever Qt
// does to line ends on its way. Windows only.

/** the clipboard's text, its line ends as they are; empty when it holds none */
QString RawClipboardText();

/** `text` on the clipboard as another program puts it there, line ends untouched */
bool PutRawClipboardText(const QString& text);

}  // namespace testsupport
