// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QKeySequence;

namespace ui {

/**
 * a command's key as the platform's screen readers take a key binding: on AT-SPI the three
 * fields "mnemonic;path;accelerator" with the key as the accelerator in the toolkit's names
 * ("<Control>r"), which Orca speaks as "Ctrl+R"; on Windows the key's own text. Empty for no
 * key.
 */
QString KeyBindingHeard(const QKeySequence& key);

}  // namespace ui
