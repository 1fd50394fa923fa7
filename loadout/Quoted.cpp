// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/Quoted.h"

namespace loadout {
namespace {

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

}  // namespace

std::string Escaped(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (!IsControl(byte)) {
      escaped += c;
      continue;
    }
    escaped += "\\x";
    escaped += Hex[byte >> 4];
    escaped += Hex[byte & 0xF];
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
