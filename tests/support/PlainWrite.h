// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "loadout/LoadFile.h"

namespace testsupport {

/**
 * Writes the five blocks in place into an existing file, one write each, without lock,
 * read-back or backup, and syncs: how another program writes the file. A shorter file grows
 * to hold the last block; the gaps a write skips stay unwritten holes.
 */
loadout::FileResult WriteLoadout(const std::string& path, const loadout::BlockSet& blocks);

/** loadout::MakeBackupOnce on a descriptor of its own, without the save's lock */
loadout::FileResult MakeBackupOnce(const std::string& path);

}  // namespace testsupport
