// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "loadout/LoadFile.h"

namespace loadout {

/**
 * Saves the five blocks into the file they were read from, unless another program has written
 * its load-out since: the blocks are read back first, and when they differ from `lastKnown`
 * (the blocks last read from or saved to the file) nothing is written and the result is
 * ChangedOnDisk. Before the first write the original is kept as a backup (MakeBackupOnce); if
 * that fails nothing is written and the result is BackupFailed.
 */
FileResult SaveLoadout(const std::string& path, const BlockSet& blocks, const BlockSet& lastKnown);

/** the same without reading back: the user has chosen to replace the other program's load-out */
FileResult OverwriteLoadout(const std::string& path, const BlockSet& blocks);

}  // namespace loadout
