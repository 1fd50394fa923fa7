// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "loadout/LoadFile.h"

namespace loadout {

/**
 * Whether text may be written to `target`: never over a load data file, whatever a dialog's
 * own question was answered. LoadDataTarget when `target` leads to `loadDataFile` (the file
 * open, if any), to its backup, or to any file that reads as a load data file. Ok for a new
 * name or a file of text; ReplaceFile refuses a link to nothing itself.
 */
FileResult CheckExportTarget(const std::string& target,
                             const std::optional<std::string>& loadDataFile);

}  // namespace loadout
