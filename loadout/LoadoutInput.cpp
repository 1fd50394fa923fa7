// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/LoadoutInput.h"

#include "loadout/LoadoutJson.h"
#include "loadout/LoadoutText.h"
#include "loadout/TextEncoding.h"

namespace loadout {

// An empty or all-blank text is not taken as JSON, so it goes to the text reader, which reports it
// as naming no group.
bool LooksLikeJson(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '{';
}

LoadoutParse ReadLoadoutAnyForm(std::string_view bytes) {
  DecodedText decoded = DecodeLoadout(bytes);
  // Bytes that fail to decode return at once with only the error; neither reader sees them.
  if (!decoded.Ok()) return {{}, std::move(decoded.Error), {}};
  const std::string_view text = decoded.Text;
  return LooksLikeJson(text) ? ReadLoadoutJson(text) : ReadLoadoutText(text);
}

}  // namespace loadout
