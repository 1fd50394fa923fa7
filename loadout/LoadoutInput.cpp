// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/LoadoutInput.h"

#include "loadout/LoadoutJson.h"
#include "loadout/LoadoutText.h"

namespace loadout {

bool LooksLikeJson(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '{';
}

LoadoutParse ReadLoadoutAnyForm(std::string_view text) {
  return LooksLikeJson(text) ? ReadLoadoutJson(text) : ReadLoadoutText(text);
}

}  // namespace loadout
