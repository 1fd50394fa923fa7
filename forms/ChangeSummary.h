// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "loadout/Changes.h"
#include "loadout/LoadFile.h"

// What changed between two load-outs, in the words the window shows: the groups by their
// pylons, and one line per change in the user's language.

/** "pylons 1 and 9, pylons 3 and 7": the groups whose blocks differ, by their pylons */
QString ChangedPylons(const loadout::BlockSet& before, const loadout::BlockSet& after);

/** how many groups differ */
int ChangedGroupCount(const loadout::BlockSet& before, const loadout::BlockSet& after);

/** "group 0 (pylons 1 and 9): added 05 MK-82, racks 3" */
QString ChangeLineText(const loadout::GroupChange& change);

/** one line per change, "group 0 (pylons 1 and 9): added 05 MK-82, racks 3"; empty for none */
QString ChangeDetails(const loadout::BlockSet& before, const loadout::BlockSet& after);
