// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/LoadFile.h"

#include "loadout/LoadFileHandle.h"

namespace loadout {

namespace {

FileResult ReadBlocks(const std::string& path, BlockSet& blocks, LoadFileHandle::Access access,
                      FileIdentity* identity) {
  LoadFileHandle file;
  if (FileResult opened = file.Open(path, access); !opened.Ok()) return opened;
  if (FileResult read = file.ReadBlocks(blocks); !read.Ok()) return read;
  if (identity) *identity = file.Identity();
  // Every byte has arrived and nothing was written, so a failing close loses nothing.
  static_cast<void>(file.Close());
  return {};
}

}  // namespace

FileResult ReadLoadout(const std::string& path, BlockSet& blocks, FileIdentity* identity) {
  return ReadBlocks(path, blocks, LoadFileHandle::Access::ReadWrite, identity);
}

FileResult ViewLoadout(const std::string& path, BlockSet& blocks, FileIdentity* identity) {
  return ReadBlocks(path, blocks, LoadFileHandle::Access::ReadOnly, identity);
}

}  // namespace loadout
