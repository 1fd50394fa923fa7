// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "loadout/LoadFile.h"

namespace loadout {

/**
 * Ok when the process's file-size limit (RLIMIT_FSIZE) lets a write reach `end` bytes into a
 * file; else OverSizeLimit: "the file-size limit (500 bytes) is below WHAT (898 bytes)". The
 * limit binds every write below it, also one in place inside a longer file, so a save checks
 * before it writes anything.
 */
FileResult WithinFileSizeLimit(std::int64_t end, const std::string& what);

}  // namespace loadout
