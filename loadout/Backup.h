// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "loadout/LoadFile.h"

namespace loadout {

/** where the copy of FILE's original is kept: FILE.bak beside it */
std::string BackupPath(const std::string& path);

/**
 * Copies the file whole to BackupPath(path), with its permission bits and, where the user may
 * give it, its group, unless a regular file of that name exists already: it holds the oldest
 * original and is never replaced. Anything else of that name (a folder, a symlink, even to a
 * regular file) is refused: "BACKUP exists and is not a regular file". The copy holds exactly
 * the bytes the file held when the copy began, or fails when the file's size changed
 * meanwhile. It appears complete, its name synced into the folder, or not at all; no temporary
 * file stays behind, and those of killed earlier saves (BACKUP.XXXXXX) are removed. Ok when a
 * backup exists afterwards; otherwise BackupFailed with the reason.
 */
FileResult MakeBackupOnce(const std::string& path);

/**
 * the same, copying from `source`, a descriptor open for reading on the file at `path`; a save
 * calls it under its lock (LoadFileHandle::Lock)
 */
FileResult MakeBackupOnce(const std::string& path, int source);

}  // namespace loadout
