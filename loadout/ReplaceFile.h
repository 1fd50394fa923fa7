// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "loadout/FileLayer.h"
#include "loadout/LoadFile.h"

namespace loadout {

/**
 * Whether the existing file may be replaced, told from the file itself, open for reading
 * (`info` what it is): Ok, or the refusal to report.
 */
using ReplaceCheck = std::function<FileResult(const FileHandle& file, const FileInfo& info)>;

/**
 * Makes `bytes` the whole content of the file at `path`, new or existing. The name is resolved
 * once (HoldName): a symbolic link is followed then, and what is checked and replaced is the
 * file it led to, in the folder held open, whatever the name leads to later. An existing file
 * is replaced only completely: the bytes go into a temporary file in the same folder, reach
 * the disk, and are then renamed over it, so a failure or a kill leaves it as it was; it keeps
 * its permissions, a new one gets the usual ones (0666 less the umask). `mayReplace`, if any,
 * looks at an existing file first and may refuse it. Anything but a regular file is refused,
 * and a link that leads nowhere (DanglingLink). TargetSwapped, with nothing written, when the
 * name led to another file just before the rename than the one checked. Success means the
 * disk has the bytes and the name; NotDurable when the file was replaced but a later step
 * failed, so that the name may not survive a power cut.
 */
FileResult ReplaceFile(const std::string& path, std::string_view bytes,
                       const ReplaceCheck& mayReplace = {});

}  // namespace loadout
