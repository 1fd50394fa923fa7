// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

namespace testsupport {

// The main window's own texts, written out here so that a changed text in the program shows.
inline const QString PlainTitle = QStringLiteral("Quorix 4.0 - Weapon Loader");
inline const QString ModifiedTitle = QStringLiteral("Quorix 4.0 - Weapon Loader*");
inline const QString ReadFailure =
    QStringLiteral("Error reading file quorix4.wld\nSelect quorix4.wld and click Read button");

/** a path or text of the core, as the windows show it */
inline QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace testsupport
