// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/TextSniff.h"

#include <algorithm>
#include <string>

#include "loadout/TextEncoding.h"

namespace loadout {
namespace {

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F;
}

}  // namespace

// Looked at as the reader decodes it, so that UTF-16, whose every other byte is 0 in Latin
// letters, counts as the text it is.
bool LooksLikeText(std::string_view head) {
  const std::string text = HeadAsText(head);
  const bool blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
  return !blank && std::none_of(text.begin(), text.end(), IsControl);
}

}  // namespace loadout
