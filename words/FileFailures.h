// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "loadout/FileResult.h"
#include "words/Phrase.h"

// The words for what kept a read, a save, an import or an export from a file, written once
// for quorix-loadout and the window. Scripts read the tool's English: a wording changes only
// with the lines that test it, and with the catalogues.
namespace words {

/**
 * why a read, a save or a check of `path` (as the user named it) failed: the reason alone,
 * "No such file or directory" or "the file holds 500 bytes and at least 898 are needed"; a
 * refusal that names its file says so itself: "PATH is a text file, not a load data file"
 */
Phrase FailureReason(const std::string& path, loadout::FileStatus status,
                     const loadout::FailureDetail& detail);

/** whether the failure's reason begins with the file's name, so that nothing else need name it */
bool NamesItsFile(loadout::FileStatus status);

}  // namespace words
