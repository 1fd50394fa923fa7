// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/** text from the file system (a path, a reason) as a message shows it: control bytes escaped
 * ("\x1b"), so no name can break the message's lines or the terminal */
inline QString Shown(const QString& text) {
  QString escaped;
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    if (unit < 0x20 || unit == 0x7F)
      escaped += QString("\\x%1").arg(unsigned(unit), 2, 16, QChar('0'));
    else
      escaped += c;
  }
  return escaped;
}
