// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "GroupLoadout.h"

namespace loadout {

/**
 * The text form of a load-out: each group a header line, then one line per non-empty slot
 * in slot order, for example
 *
 *     group 1  pylons 2 8
 *       slot  0  racks   3  04 AGM-65B
 *       slot  5  racks 255  id -2
 *
 * A catalogue weapon shows its code and name, any other id "id" and its number. The same
 * groups always give the same text, and reading it back gives the same blocks.
 */
std::string LoadoutText(const std::vector<GroupLoadout>& groups);

/**
 * Reads the text form. Words are separated by blanks and "#" starts a comment. A weapon is
 * given by its code, by "id" and a number, or by its exact catalogue name; a name after a
 * code or an id must be that weapon's. At least one group must be named, each at most once,
 * and each slot at most once per group.
 */
LoadoutParse ReadLoadoutText(std::string_view text);

/** a group's pylons as its header line gives them: "2 8", or "5"; g is 0..4 */
std::string PylonsAsText(int g);

}  // namespace loadout
