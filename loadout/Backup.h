// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "loadout/FileLayer.h"
#include "loadout/LoadFile.h"
#include "loadout/LoadFileHandle.h"

namespace loadout {

/**
 * Where the copy of FILE's original is kept: FILE.bak beside the real file, carrying its name,
 * when FILE is a symbolic link; else FILE.bak beside the name, which is beside the file too.
 */
std::string BackupPath(const std::string& path);

/**
 * The same for the file a save has open: beside the file that was opened, whatever its name
 * leads to by now, so that a link changed meanwhile cannot send the copy elsewhere.
 */
std::string BackupPath(const LoadFileHandle& file);

/**
 * Whether `backup` holds an original: Ok for a regular file, not a link, that reads as a load
 * data file (binary by its start, and all five blocks long). Ok with `missing` when nothing has
 * the name. Otherwise NotABackup (a regular file of something else, with its size), BackupFailed
 * with cause NotRegular for a link, folder or other kind, or why it could not be looked at.
 */
FileResult CheckBackup(const std::string& backup, bool& missing);

/**
 * Copies the file read through `source` (a handle open for reading on it; a save calls this
 * under its lock) whole to `backup`, its BackupPath, with its permission bits and,
 * where the user may give it, its group, unless an original is there already (CheckBackup):
 * it holds the oldest original and is never replaced. Anything else of that name is refused as
 * CheckBackup says, and never changed. The
 * copy holds exactly the bytes the file held when the copy began, or fails when the file's
 * size changed meanwhile. It is made without a name and linked to BACKUP once complete and
 * synced, so a kill leaves nothing behind; where the file system cannot make a file without a
 * name, a named temporary is used and removed again on every failure. No other file is ever
 * removed. Once the backup's name is found free, its folder is held open and the copy made,
 * named and synced there; BackupFailed with cause Swapped when that folder no longer holds
 * the file `source` has open. OverSizeLimit, with nothing made, when the file-size limit is
 * below the copy's size; Ok when a backup exists afterwards; otherwise BackupFailed with its
 * cause. `made` says whether this call made it, so that the user can be told where the
 * original went.
 */
FileResult MakeBackupOnce(const std::string& backup, const FileHandle& source, bool& made);

}  // namespace loadout
