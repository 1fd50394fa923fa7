// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/LoadFile.h"

#include "loadout/LoadFileHandle.h"

namespace loadout {

FileResult ReadLoadout(const std::string& path, BlockSet& blocks) {
  LoadFileHandle file;
  if (FileResult opened = file.Open(path); !opened.Ok()) return opened;
  if (FileResult read = file.ReadBlocks(blocks); !read.Ok()) return read;
  // Every byte has arrived and nothing was written, so a failing close loses nothing.
  static_cast<void>(file.Close());
  return {};
}

FileResult WriteLoadout(const std::string& path, const BlockSet& blocks) {
  LoadFileHandle file;
  if (FileResult opened = file.Open(path); !opened.Ok()) return opened;
  if (FileResult written = file.WriteBlocks(blocks); !written.Ok()) return written;
  return file.Close();
}

}  // namespace loadout
