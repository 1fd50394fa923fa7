// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "loadout/LoadFile.h"
#include "loadout/LoadFileHandle.h"
#include "loadout/SaveResult.h"

namespace loadout {

/**
 * Saves the five blocks into the file they were read from, unless another program has written
 * its load-out since. The whole save holds the file's save lock (Busy when another save keeps
 * it beyond SaveLockWait). The blocks are read back first, and when they differ from
 * `lastKnown` (what the file is known to hold), or the name now leads to another file than
 * `read` (the one they were read from), nothing is written and the result is ChangedOnDisk.
 * A save that the file-size limit would stop writes nothing: OverSizeLimit. Before the first
 * write the original is kept as a backup (MakeBackupOnce); if that fails nothing is written.
 * The blocks and the gaps between them go in one write (LoadFileHandle::WriteSpan). Ok only
 * once the disk has the blocks and the file's size is what it was (else ChangedDuringSave);
 * WrittenThenFailed, SavedOnDisk, when the disk has them but the look at the size or the close
 * after the sync failed.
 * A save that may have written says what the file holds, read back under the lock. While it
 * waits for the lock, `whileWaiting` runs between the tries (LoadFileHandle::Lock).
 */
SaveResult SaveLoadout(const std::string& path, const BlockSet& blocks, const BlockSet& lastKnown,
                       const std::optional<FileIdentity>& read = std::nullopt,
                       const LockWaiting& whileWaiting = {});

/**
 * The same over the other program's load-out, which the user has chosen to replace: compared
 * with `seen`, the blocks the user was shown, so that a third write since is not overwritten
 * unseen (ChangedOnDisk). Without `seen`, nothing is compared.
 */
SaveResult OverwriteLoadout(const std::string& path, const BlockSet& blocks,
                            const std::optional<BlockSet>& seen = std::nullopt,
                            const LockWaiting& whileWaiting = {});

/**
 * For a file that holds `blocks` already: makes sure the disk has them too, since a failed
 * save may have left them in the cache only, and a failed writeback may leave the pages marked
 * clean: the blocks and gaps are written again, as they are, and synced. Under the save lock;
 * ChangedOnDisk when the file holds other blocks or is another file than `read`. No byte
 * changes its value, and no backup is made.
 */
SaveResult ConfirmLoadout(const std::string& path, const BlockSet& blocks,
                          const std::optional<FileIdentity>& read = std::nullopt);

}  // namespace loadout
