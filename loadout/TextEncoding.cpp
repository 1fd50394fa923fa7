// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/TextEncoding.h"

#include <algorithm>
#include <cstdint>

namespace loadout {
namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleMark = "\xFF\xFE";
constexpr std::string_view Utf16BigMark = "\xFE\xFF";
// U+FFFD encoded in UTF-8, put in wherever lenient UTF-16 decoding meets half a character.
constexpr std::string_view Replacement = "\xEF\xBF\xBD";

unsigned char ByteAt(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]);
}

// Plain UTF-8 encoding with no checks, so callers pass at most 0x10FFFF; U+20AC takes the
// three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& text, std::uint32_t code) {
  const auto put = [&](std::uint32_t byte) { text += static_cast<char>(byte); };
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0 | (code >> 6));
    put(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    put(0xE0 | (code >> 12));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  } else {
    put(0xF0 | (code >> 18));
    put(0x80 | ((code >> 12) & 0x3F));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  }
}

// Where the next byte of `text` would stand, lines and columns counted from 1.
LoadoutError NotTextAt(std::string_view text, std::string found) {
  const std::size_t newline = text.rfind('\n');
  const std::size_t lineStart = newline == std::string_view::npos ? 0 : newline + 1;
  const auto line = 1 + std::count(text.begin(), text.end(), '\n');
  return {static_cast<int>(line),
          static_cast<int>(text.size() - lineStart) + 1,
          {.What = LoadoutMistake::Kind::NotText, .Found = std::move(found)}};
}

bool IsHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// UTF-16 after its mark. A unit that is half a character stops the decoding with the mistake,
// or, where `lenient`, stands as U+FFFD.
DecodedText FromUtf16(std::string_view bytes, bool bigEndian, bool lenient) {
  DecodedText decoded;
  decoded.Text.reserve(bytes.size());
  // Reads the two bytes at `at` as one unit in the mark's byte order; the loop has already checked
  // that at + 1 is in range.
  const auto unitAt = [&](std::size_t at) {
    const std::uint32_t first = ByteAt(bytes, at);
    const std::uint32_t second = ByteAt(bytes, at + 1);
    return bigEndian ? (first << 8) | second : (second << 8) | first;
  };
  // Returns true when decoding must stop; a lenient decode writes U+FFFD instead and goes on.
  const auto broken = [&](std::size_t at, std::size_t count) {
    if (lenient) {
      decoded.Text += Replacement;
      return false;
    }
    decoded.Error = NotTextAt(decoded.Text, std::string(bytes.substr(at, count)));
    return true;
  };
  std::size_t at = 0;
  while (at < bytes.size()) {
    // A single byte left at the end is half a unit.
    if (at + 1 == bytes.size()) {
      if (broken(at, 1)) return decoded;
      break;
    }
    const std::uint32_t unit = unitAt(at);
    // A pair needs a whole low unit after the high one: D83D DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = U+1F600.
    if (IsHighSurrogate(unit) && at + 3 < bytes.size() && IsLowSurrogate(unitAt(at + 2))) {
      AppendUtf8(decoded.Text, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(at + 2) - 0xDC00));
      at += 4;
      continue;
    }
    // A high unit without its low partner, or a low unit on its own, is half a character.
    if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      if (broken(at, 2)) return decoded;
    } else {
      AppendUtf8(decoded.Text, unit);
    }
    at += 2;
  }
  return decoded;
}

DecodedText CheckedUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8CharacterAt(text, at);
    // Stops at the first byte that begins no character, and reports that byte with its place in
    // the text before it.
    if (length == 0) return {{}, NotTextAt(text.substr(0, at), std::string(1, text[at]))};
    at += length;
  }
  return {std::string(text), std::nullopt};
}

}  // namespace

// The well-formed sequences of the Unicode standard's table 3-7.
std::size_t Utf8CharacterAt(std::string_view text, std::size_t at) {
  const unsigned char lead = ByteAt(text, at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // Bounds for the second byte; only that byte needs narrower limits, in the four special cases
  // below.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 needs A0..BF next, which refuses overlong forms; ED needs 80..9F, which refuses the
    // surrogates.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // F0 needs 90..BF, which refuses overlong forms; F4 needs 80..8F, which keeps the code at or
    // below U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A character cut short by the end of the text begins none.
  if (at + length > text.size()) return 0;
  const unsigned char second = ByteAt(text, at + 1);
  if (second < low || second > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if ((ByteAt(text, at + k) & 0xC0) != 0x80) return 0;
  return length;
}

DecodedText DecodeLoadout(std::string_view bytes) {
  // Neither FF nor FE can begin UTF-8, so a UTF-16 mark never clashes with a UTF-8 file's start; a
  // UTF-8 mark is simply dropped.
  if (bytes.starts_with(Utf16LittleMark)) return FromUtf16(bytes.substr(2), false, false);
  if (bytes.starts_with(Utf16BigMark)) return FromUtf16(bytes.substr(2), true, false);
  if (bytes.starts_with(Utf8Mark)) bytes.remove_prefix(Utf8Mark.size());
  return CheckedUtf8(bytes);
}

std::string HeadAsText(std::string_view head) {
  // Lenient: a unit cut short by the end of the head becomes U+FFFD, and UTF-8 is passed on
  // without being checked.
  if (head.starts_with(Utf16LittleMark)) return FromUtf16(head.substr(2), false, true).Text;
  if (head.starts_with(Utf16BigMark)) return FromUtf16(head.substr(2), true, true).Text;
  if (head.starts_with(Utf8Mark)) head.remove_prefix(Utf8Mark.size());
  return std::string(head);
}

}  // namespace loadout
