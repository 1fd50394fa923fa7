// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "LoadFile.h"

namespace loadout {

/**
 * Far beyond any real load-out (five groups of 32 slots are about 10 KiB of text), and small
 * enough that /dev/zero or a runaway pipe cannot take the machine's memory.
 */
inline constexpr std::size_t MostLoadoutBytes = std::size_t{1} << 20;

/**
 * Enough of a file to tell a load data file from a load-out: the blocks lie within the first
 * 898 bytes, and every realistic block holds bytes below 0x20 (high bytes of ids, rack counts).
 */
inline constexpr std::size_t SniffBytes = 1024;

/**
 * true when a file that begins with `head` (its first SniffBytes) is a load-out: plain text,
 * not only blanks. A control character other than tab and line ends, or nothing but blanks,
 * makes it a load data file.
 */
bool IsLoadoutText(std::string_view head);

/**
 * Appends what `fd` holds until its end or until `text` holds more than `limit` bytes. 0, or
 * the errno of the read that failed.
 */
int ReadUpTo(int fd, std::size_t limit, std::string& text);

/** the first SniffBytes of the file (fewer when it is shorter); false when it cannot be read */
bool ReadFileStart(const std::string& path, std::string& head);

/**
 * The whole of a load-out file, up to MostLoadoutBytes. Past that the reason is "too large for
 * a load-out (more than 1 MiB)"; otherwise the system's error text.
 */
FileResult ReadLoadoutFile(const std::string& path, std::string& text);

}  // namespace loadout
