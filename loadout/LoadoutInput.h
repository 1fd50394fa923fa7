// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "GroupLoadout.h"

namespace loadout {

/** true when the first character that is no blank or line end is "{": the JSON form */
bool LooksLikeJson(std::string_view text);

/**
 * reads a load-out in either form, which its first non-blank character tells, from its bytes
 * in UTF-8 (a byte-order mark skipped) or in UTF-16 with a byte-order mark (DecodeLoadout)
 */
LoadoutParse ReadLoadoutAnyForm(std::string_view bytes);

}  // namespace loadout
