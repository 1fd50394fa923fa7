// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "loadout/Quoted.h"

/** text from the file system (a path, a reason) as the window shows it: escaped by the tool's
 * own rule (loadout::Escaped), so no name can break a message's lines or turn its text round */
inline QString Shown(const QString& text) {
  return QString::fromStdString(loadout::Escaped(text.toStdString()));
}
