// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace loadout {

/**
 * How much of a file tells a load data file from text: its blocks lie within the first 898
 * bytes, and every realistic block holds bytes below 0x20 (empty slots, high bytes of ids,
 * rack counts).
 */
inline constexpr std::size_t SniffBytes = 1024;

/**
 * true when `head` (a file's first SniffBytes or fewer) is text, in UTF-8 or, after its
 * byte-order mark, in UTF-16: no control character other than tab and line ends, and more
 * than blanks
 */
bool LooksLikeText(std::string_view head);

}  // namespace loadout
