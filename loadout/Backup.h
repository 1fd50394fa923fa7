// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "loadout/FileLayer.h"
#include "loadout/LoadFile.h"

namespace loadout {

/** where the copy of FILE's original is kept: FILE.bak beside it */
std::string BackupPath(const std::string& path);

/**
 * Copies the file at `path`, read through `source` (a handle open for reading on it; a
 * save calls this under its lock), whole to BackupPath(path), with its permission bits and,
 * where the user may give it, its group, unless a regular file of that name exists already:
 * it holds the oldest original and is never replaced. Anything else of that name (a folder, a
 * symlink, even to a regular file) is refused: "BACKUP exists and is not a regular file". The
 * copy holds exactly the bytes the file held when the copy began, or fails when the file's
 * size changed meanwhile. It is made without a name and linked to BACKUP once complete and
 * synced, so a kill leaves nothing behind; where the file system cannot make a file without a
 * name, a named temporary is used and removed again on every failure. No other file is ever
 * removed. OverSizeLimit, with nothing made, when the file-size limit is below the copy's
 * size; Ok when a backup exists afterwards; otherwise BackupFailed with the reason.
 */
FileResult MakeBackupOnce(const std::string& path, const FileHandle& source);

}  // namespace loadout
