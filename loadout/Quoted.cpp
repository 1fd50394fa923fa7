// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/Quoted.h"

#include <cstdint>
#include <optional>

namespace loadout {
namespace {

// Lowercase digits, so byte 0x7F is written \x7f.
constexpr char Hex[] = "0123456789abcdef";

// C0 bytes, with tab and newline among them, and DEL; each is escaped as \xHH.
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

/** characters that are no control byte and still change how a line reads or where it ends */
bool IsHiddenControl(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x061C || c == 0x200E ||
         c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

struct Decoded {
  char32_t Code;
  std::size_t Length;
};

/** the UTF-8 character at the start of `text`, or nothing when its bytes are not one */
std::optional<Decoded> DecodeOne(std::string_view text) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t code = 0;
  char32_t least = 0;
  // ASCII maps to itself; the leads C0, C1 and F5 to FF begin no valid character and fall to the
  // last branch.
  if (lead < 0x80) return Decoded{lead, 1};
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1FU, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0FU, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07U, least = 0x10000;
  } else {
    return std::nullopt;
  }
  // A character cut short by the end of the text counts as no character.
  if (text.size() < length) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    // Each further byte must have the form 10xxxxxx, and each adds six bits to the code.
    if ((byte(k) & 0xC0U) != 0x80) return std::nullopt;
    code = (code << 6U) | (byte(k) & 0x3FU);
  }
  // `least` refuses overlong forms: E0 80 80 decodes to 0, which is below 0x800.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  return Decoded{code, length};
}

void AppendByteCode(std::string& out, unsigned char byte) {
  out += "\\x";
  out += Hex[byte >> 4U];
  out += Hex[byte & 0xFU];
}

void AppendCharacterCode(std::string& out, char32_t c) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += Hex[(c >> unsigned(shift)) & 0xFU];
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  while (!text.empty()) {
    const std::optional<Decoded> one = DecodeOne(text);
    // A bad byte is escaped alone and decoding resumes at the next byte, so a valid character
    // right after it is kept.
    if (!one) {
      AppendByteCode(escaped, static_cast<unsigned char>(text.front()));
      text.remove_prefix(1);
      continue;
    }
    // A length of 1 means Code is below 0x80; C1 controls take two bytes, so they go to
    // IsHiddenControl instead.
    if (one->Length == 1 && IsControl(static_cast<unsigned char>(one->Code)))
      AppendByteCode(escaped, static_cast<unsigned char>(one->Code));
    else if (IsHiddenControl(one->Code))
      AppendCharacterCode(escaped, one->Code);
    else
      escaped.append(text.substr(0, one->Length));
    text.remove_prefix(one->Length);
  }
  return escaped;
}

std::string Quoted(std::string_view text, char mark) {
  std::string quoted(1, mark);
  quoted += Escaped(text);
  quoted += mark;
  return quoted;
}

}  // namespace loadout
