// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/Output.h"
#include "loadout/SaveResult.h"

// The command line's English for what kept it from a file: the core hands over the kind of
// failure and its values, and these word them. Scripts read these messages: a wording changes
// only with the lines that test it.
namespace cli {

/**
 * why a read, a save or a check of `path` (as the user named it) failed: the reason alone,
 * "No such file or directory" or "the file holds 500 bytes and at least 898 are needed"; a
 * refusal that names its file says so itself: "PATH is a text file, not a load data file"
 */
std::string FailureWords(const std::string& path, loadout::FileStatus status,
                         const loadout::FailureDetail& detail);

/**
 * the system's error in words: the C library's English for its number, since the program
 * never leaves the C locale; Windows' error in words that say what to do, else in its own text
 */
std::string SystemErrorWords(const loadout::SystemError& error);

/** what a failed read of `path` tells the user: "PATH: REASON", or the refusal naming it */
Trouble ReadTrouble(const std::string& path, const loadout::FileResult& result);

/**
 * what a failed save of `blocks` into `path` tells the user: the reason, with what it means for
 * the file: a backup that could not be made, or a file that may hold part of the new load-out
 */
Trouble SaveTrouble(const std::string& path, const loadout::SaveResult& result,
                    const loadout::BlockSet& blocks);

}  // namespace cli
