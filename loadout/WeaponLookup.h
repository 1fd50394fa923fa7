// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "LoadoutMistake.h"

namespace loadout {

/** The weapon id a load-out names, or why the name or code names none. */
struct [[nodiscard]] WeaponMatch {
  std::optional<int> Id;
  LoadoutMistake Problem;  // when there is no id
};

/** true for two hexadecimal digits: what a load-out reads as a weapon code */
bool LooksLikeCode(std::string_view text);

/** the id of a catalogue code, "01" to "CB", in either case ("0c" is "0C") */
WeaponMatch IdOfCode(std::string_view code);

/**
 * The id of an exact catalogue name. A name that several entries share ("Weapon Rack",
 * "300 Gal Tank") names none of them: the problem lists their ids. A name that names none
 * brings the catalogue names near it, and those it begins.
 */
WeaponMatch IdOfName(std::string_view name);

/** none when `name` is the catalogue name of `id`; otherwise why it is not */
std::optional<LoadoutMistake> NameProblem(int id, std::string_view name);

}  // namespace loadout
