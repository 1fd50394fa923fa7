// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "loadout/LoadFile.h"

namespace loadout {

/**
 * Ok when the process's file-size limit (RLIMIT_FSIZE) lets a write reach `end` bytes into a
 * file; else OverSizeLimit, with the limit, `end` and the `step` whose write it stops. The
 * limit binds every write below it, also one in place inside a longer file, so a save checks
 * before it writes anything.
 */
FileResult WithinFileSizeLimit(std::int64_t end, FailedStep step);

}  // namespace loadout
