// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace loadout {

// The simulator's fixed weapon list. Entry index i stands for weapon id i + 1.
inline constexpr int WeaponCount = 203;

/** true for the ids 1..203 that name a catalogue entry */
constexpr bool IsCatalogueId(int id) { return id >= 1 && id <= WeaponCount; }

/** the id as two upper-case hexadecimal digits, "01" to "CB"; id must be a catalogue id */
std::string WeaponCode(int id);

/** the weapon's name as the simulator spells it; index 0..202, empty for any other */
std::string_view WeaponName(int index);

/** what the weapon list shows: code, five spaces, name; index 0..202, empty for any other */
std::string WeaponText(int index);

}  // namespace loadout
