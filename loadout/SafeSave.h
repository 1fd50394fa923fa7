// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "loadout/LoadFile.h"
#include "loadout/LoadFileHandle.h"

namespace loadout {

/**
 * Saves the five blocks into the file they were read from, unless another program has written
 * its load-out since. The whole save holds the file's save lock (Busy when another save keeps
 * it beyond SaveLockWait). The blocks are read back first, and when they differ from
 * `lastKnown` (the blocks last read from or saved to the file) nothing is written and the
 * result is ChangedOnDisk. Before the first write the original is kept as a backup
 * (MakeBackupOnce); if that fails nothing is written and the result is BackupFailed. The
 * blocks and the gaps between them go in one write: a failure there is RolledBack or
 * PartlyWritten (LoadFileHandle::WriteSpan). Ok only once the disk has the blocks and the
 * file's size is what it was (else ChangedDuringSave). While it waits for the lock,
 * `whileWaiting` runs between the tries (LoadFileHandle::Lock).
 */
FileResult SaveLoadout(const std::string& path, const BlockSet& blocks, const BlockSet& lastKnown,
                       const LockWaiting& whileWaiting = {});

/** the same without comparing: the user has chosen to replace the other program's load-out */
FileResult OverwriteLoadout(const std::string& path, const BlockSet& blocks,
                            const LockWaiting& whileWaiting = {});

/**
 * For a file that holds `blocks` already: makes sure the disk has them too, since a failed
 * save may have left them in the cache only. Under the save lock; ChangedOnDisk when the file
 * holds other blocks. Writes nothing.
 */
FileResult ConfirmLoadout(const std::string& path, const BlockSet& blocks);

}  // namespace loadout
