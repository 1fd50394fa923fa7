// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "LoadFile.h"

namespace loadout {

/**
 * Makes `bytes` the whole content of the file at `path`, new or existing. An existing file is
 * replaced only completely: the bytes go into a temporary file in the same folder, reach the
 * disk, and are then renamed over it, so a failure or a kill leaves it as it was. A symbolic
 * link is followed; the replaced file keeps its permissions, a new one gets the usual ones
 * (0666 less the umask). Anything but a regular file is refused, and a link that leads
 * nowhere (DanglingLink). Success means the disk has the bytes and the name.
 */
FileResult ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace loadout
