// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "loadout/LoadFile.h"

namespace loadout {

/** where the copy of FILE's original is kept: FILE.bak beside it */
std::string BackupPath(const std::string& path);

/**
 * Copies the file whole to BackupPath(path), with its permission bits, unless something of
 * that name exists already: it holds the oldest original and is never replaced. The copy
 * appears complete or not at all, and no temporary file stays behind. Ok when a backup exists
 * afterwards; otherwise BackupFailed with the reason.
 */
FileResult MakeBackupOnce(const std::string& path);

/** the same, copying from `source`, a descriptor open for reading on the file at `path` */
FileResult MakeBackupOnce(const std::string& path, int source);

}  // namespace loadout
