// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace loadout {

/**
 * The text as a message shows it, for the window and the terminal alike: every character that
 * could move the terminal's cursor, ring its bell, break the message's lines or turn the text
 * around is written as a visible code instead. C0 controls and DEL become \xHH, as git quotes
 * paths; C1 controls (U+0085 among them), U+2028, U+2029 and the bidirectional controls
 * (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) become \uHHHH; a byte that is
 * no part of valid UTF-8 becomes \xHH. All other text stays as it is.
 */
std::string Escaped(std::string_view text);

/** Escaped text between two quote marks, as messages quote input: "MK-82", or 'x' */
std::string Quoted(std::string_view text, char mark = '"');

}  // namespace loadout
