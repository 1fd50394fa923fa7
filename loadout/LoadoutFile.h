// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "FileLayer.h"
#include "LoadFile.h"
#include "TextSniff.h"

namespace loadout {

/**
 * Far beyond any real load-out (five groups of 32 slots are about 10 KiB of text), and small
 * enough that /dev/zero or a runaway pipe cannot take the machine's memory.
 */
inline constexpr std::size_t MostLoadoutBytes = std::size_t{1} << 20;

/** Appends what `file` holds until its end or until `text` holds more than `limit` bytes. */
SystemError ReadUpTo(const FileHandle& file, std::size_t limit, std::string& text);

/**
 * The whole of a load-out file, up to MostLoadoutBytes. Past that CannotOpen with cause
 * TooLarge; otherwise what the system said.
 */
FileResult ReadLoadoutFile(const std::string& path, std::string& text);

}  // namespace loadout
