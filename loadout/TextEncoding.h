// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "GroupLoadout.h"

namespace loadout {

/**
 * How many bytes the well-formed UTF-8 character at `at` has: 1 to 4, or 0 where the byte
 * begins none (a stray continuation byte, an overlong form, a surrogate, a cut character).
 */
std::size_t Utf8CharacterAt(std::string_view text, std::size_t at);

/** A load-out's text as its readers take it: UTF-8, without a byte-order mark. */
struct [[nodiscard]] DecodedText {
  std::string Text;
  std::optional<LoadoutError> Error;  // NotText, where the bytes are no text

  bool Ok() const { return !Error; }
};

/**
 * A load-out's bytes as Windows' editors write them, too: UTF-8 with or without a byte-order
 * mark, or UTF-16 (little- or big-endian) after its byte-order mark. A byte that is no part of
 * a character is a mistake, at the line and column it would stand in the text.
 */
DecodedText DecodeLoadout(std::string_view bytes);

/**
 * The start of a file as text, for telling text from other bytes: decoded as DecodeLoadout
 * does, as far as it goes; a character that the start cuts, or that is broken, stands as U+FFFD.
 */
std::string HeadAsText(std::string_view head);

}  // namespace loadout
