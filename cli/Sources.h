// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/Output.h"
#include "loadout/GroupLoadout.h"
#include "loadout/SaveResult.h"

namespace cli {

/** the path as messages name it: "<stdin>" for "-" */
std::string ShownPath(const std::string& path);

/** the blocks of a load data file, for reading only (`writable`: opened as Save will open it) */
std::optional<Trouble> ReadLoadFile(const std::string& path, bool writable,
                                    loadout::BlockSet& blocks);

/**
 * a load-out in either form, from a file or, for "-", from standard input, up to 1 MiB; past
 * that: "PATH: too large for a load-out (more than 1 MiB)"
 */
std::optional<Trouble> ReadLoadoutFile(const std::string& path,
                                       std::vector<loadout::GroupLoadout>& groups);

/**
 * A load data file (all five groups) or a load-out (the groups it names). A file whose first
 * KiB holds a control character other than tab and line ends, or nothing but blanks, is taken
 * for a load data file: a load-out is plain text. Of a load data file only that KiB and the
 * blocks are read; a load-out as ReadLoadoutFile.
 */
std::optional<Trouble> ReadGroupsFrom(const std::string& path,
                                      std::vector<loadout::GroupLoadout>& groups);

/**
 * true when `path` (not standard input) reads as a load-out by the test of ReadGroupsFrom; false
 * for anything else, a file that cannot be read too
 */
bool IsLoadoutFile(const std::string& path);

}  // namespace cli
