// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "loadout/LoadFile.h"

namespace loadout {

/**
 * Writes `text` as the whole of `target`, as ReplaceFile does, but never over a load data file,
 * whatever a dialog's own question was answered: LoadDataTarget, with nothing written, when
 * the file `target` leads to is `loadDataFile` (the file open, if any), its backup, or any
 * file that reads as a load data file. The file checked is the one replaced, or nothing is.
 */
FileResult ExportText(const std::string& target, std::string_view text,
                      const std::optional<std::string>& loadDataFile);

}  // namespace loadout
