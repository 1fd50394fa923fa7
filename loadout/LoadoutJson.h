// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "GroupLoadout.h"

namespace loadout {

/** what the JSON form's "format" and "version" must be */
inline constexpr std::string_view JsonFormatName = "quorix-loadout";
inline constexpr int JsonFormatVersion = 1;

/**
 * The JSON form, fixed so that scripts can rely on it:
 *
 *     {"format": "quorix-loadout", "version": 1,
 *      "groups": [{"group": 1, "pylons": [2, 8],
 *                  "slots": [{"slot": 0, "id": 4, "racks": 3, "code": "04", "weapon":
 * "AGM-65B"}]}]}
 *
 * Each group lists its non-empty slots in slot order; "code" and "weapon" appear only for
 * catalogue ids. One group a line, one slot a line.
 */
std::string LoadoutJson(const std::vector<GroupLoadout>& groups);

/**
 * Reads the JSON form. "pylons" may be left out; "slot" and "racks" are needed, with one or
 * more of "id", "code" and "weapon", which must agree. Unknown keys, a group named twice and
 * a slot listed twice in a group are errors, placed at the value or key they concern.
 */
LoadoutParse ReadLoadoutJson(std::string_view text);

/** a group's pylons as a dump writes them: "[2, 8]", or "[5]"; g is 0..4 */
std::string PylonsAsJson(int g);

}  // namespace loadout
