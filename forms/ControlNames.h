// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The object names of the main window's controls, by which tests and the accessibility tree
// find them.

/** "Pylon<p><k>", the name of the rack box at position k of pylon p */
inline QString RackBoxName(int pylon, int position) {
  return QStringLiteral("Pylon%1%2").arg(pylon).arg(position);
}

/** "Label<p>", the name of pylon p's number label */
inline QString PylonLabelName(int pylon) { return QStringLiteral("Label%1").arg(pylon); }
