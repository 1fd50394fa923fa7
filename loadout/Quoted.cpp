// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/Quoted.h"

#include "loadout/TextEncoding.h"

namespace loadout {
namespace {

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

void AppendHex(std::string& text, unsigned char byte) {
  static constexpr char Hex[] = "0123456789abcdef";
  text += "\\x";
  text += Hex[byte >> 4];
  text += Hex[byte & 0xF];
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::size_t length = IsControl(byte) ? 0 : Utf8CharacterAt(text, at);
    if (length == 0) {
      AppendHex(escaped, byte);
      ++at;
      continue;
    }
    escaped.append(text.substr(at, length));
    at += length;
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
