// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "loadout/LoadFile.h"
#include "tests/support/TempDir.h"

namespace testsupport {

// The blocks' places, written out here on their own so that a wrong offset in the core shows.
inline constexpr std::array<std::size_t, 5> BlockStarts{354, 466, 578, 690, 802};
inline constexpr std::size_t BlockLength = 96;
inline constexpr std::size_t FullFileSize = 898;

/** true for the 480 byte positions that belong to a block */
bool InsideBlock(std::size_t position);

// A load data file "quorix4.wld" in its own temporary folder. Its bytes outside the blocks are
// random, so any stray write shows; the blocks hold what the test asked for.
class TempLoadFile {
 public:
  /** `size` bytes; each block is cut off where the file ends */
  explicit TempLoadFile(std::size_t size = 1024, const loadout::BlockSet& blocks = {},
                        std::uint32_t seed = 1);

  /** false when the folder or the file could not be made */
  bool Made() const { return made_; }
  const std::string& Path() const { return path_; }
  const std::string& Directory() const { return dir_.Path(); }
  /** the path of `name` beside the file, in its folder */
  std::string Beside(const std::string& name) const { return dir_.File(name); }

  /** the bytes the file was made with (or last rewritten with) */
  const std::vector<std::uint8_t>& Original() const { return original_; }
  /** the file's bytes as they are now; empty when it cannot be read */
  std::vector<std::uint8_t> Bytes() const;

  /** rewrites the whole file with these blocks, keeping the bytes outside them */
  bool WriteBlocks(const loadout::BlockSet& blocks);

  /** group g's block as the file holds it now (zero where the file is too short) */
  loadout::BlockBytes BlockBytesAt(int g) const;
  loadout::TPylonBlock BlockAt(int g) const;
  /** all five blocks as the file holds them now */
  loadout::BlockSet Blocks() const;

  /**
   * Empty when every byte outside the blocks is as it was: the original bytes kept, the file
   * not shrunk, not grown beyond its last block, and no byte written into a gap past its old end.
   * Otherwise the first difference, for the test's message.
   */
  std::string OutsideBlocksChanges() const;
  bool OutsideBlocksUnchanged() const { return OutsideBlocksChanges().empty(); }

 private:
  void PutBlocks(const loadout::BlockSet& blocks);
  bool Store() const;

  TempDir dir_;
  std::string path_;
  std::vector<std::uint8_t> original_;
  bool made_ = false;
};

}  // namespace testsupport
