// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/TextSniff.h"

#include <algorithm>

namespace loadout {
namespace {

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F;
}

}  // namespace

bool LooksLikeText(std::string_view head) {
  const bool blank = head.find_first_not_of(" \t\r\n") == std::string_view::npos;
  return !blank && std::none_of(head.begin(), head.end(), IsControl);
}

}  // namespace loadout
