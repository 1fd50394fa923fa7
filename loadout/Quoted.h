// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace loadout {

/**
 * The text with every control byte (below 0x20, and 0x7F) and every byte that is no part of
 * a UTF-8 character written as \xHH, as git quotes paths, so that no message can move the
 * terminal's cursor, ring its bell, end early or show a byte as whatever the terminal makes
 * of it.
 */
std::string Escaped(std::string_view text);

/** Escaped text between two quote marks, as messages quote input: "MK-82", or 'x' */
std::string Quoted(std::string_view text, char mark = '"');

}  // namespace loadout
