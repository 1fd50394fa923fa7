// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "loadout/FileLayer.h"

namespace loadout {

/** what the start of a regular file tells of it */
struct FileSniff {
  bool Text = false;  // its first SniffBytes are text (LooksLikeText): a load-out, a README
  std::int64_t Size = 0;

  /** binary and long enough for all five blocks: the only kind a save may take for a backup */
  bool ReadsAsLoadData() const;
};

/**
 * The one look at a file before it is taken for a load data file or a load-out: a regular
 * file, opened without waiting (NotRegular for a pipe, device, folder or socket), of which
 * only the first SniffBytes are read. With DoNotFollow a symbolic link is refused
 * (errors::IsLoop), with no gap between the look and the open.
 */
SystemError SniffFile(const std::string& path, Links links, FileSniff& sniff);

/** the same look at a regular file open already, of which `info` tells */
SystemError SniffOpen(const FileHandle& file, const FileInfo& info, FileSniff& sniff);

}  // namespace loadout
