// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TempLoadFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

namespace testsupport {
namespace {

std::string Hex(std::uint8_t byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

}  // namespace

// A position counts when start <= position < start + BlockLength for some block; with a start of
// 354, position 449 is inside and 450 is not.
bool InsideBlock(std::size_t position) {
  return std::any_of(BlockStarts.begin(), BlockStarts.end(), [position](std::size_t start) {
    return position >= start && position < start + BlockLength;
  });
}

TempLoadFile::TempLoadFile(std::size_t size, const loadout::BlockSet& blocks, std::uint32_t seed)
    : path_(dir_.File("quorix4.wld")), original_(size) {
  // Seeding the engine means the same seed gives the same bytes on every run; each byte is the low
  // eight bits of one draw.
  std::mt19937 random(seed);
  for (std::uint8_t& byte : original_) byte = static_cast<std::uint8_t>(random() & 0xFF);
  PutBlocks(blocks);
  // The short-circuit skips Store when the folder was not made, so made_ is true only when both
  // the folder and the file were written.
  made_ = !dir_.Path().empty() && Store();
}

std::vector<std::uint8_t> TempLoadFile::Bytes() const {
  std::ifstream in(path_, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PutBlocks changes original_ itself, so afterwards Original() holds the rewritten bytes that
// OutsideBlocksChanges compares against.
bool TempLoadFile::WriteBlocks(const loadout::BlockSet& blocks) {
  PutBlocks(blocks);
  return Store();
}

// Block bytes past the file's end stay zero from the value-initialised block; at() throws
// std::out_of_range for a group outside BlockStarts.
loadout::BlockBytes TempLoadFile::BlockBytesAt(int g) const {
  const std::vector<std::uint8_t> bytes = Bytes();
  loadout::BlockBytes block{};
  const std::size_t start = BlockStarts.at(static_cast<std::size_t>(g));
  for (std::size_t i = 0; i < BlockLength && start + i < bytes.size(); ++i)
    block[i] = bytes[start + i];
  return block;
}

loadout::TPylonBlock TempLoadFile::BlockAt(int g) const {
  return loadout::DecodeBlock(BlockBytesAt(g));
}

loadout::BlockSet TempLoadFile::Blocks() const {
  loadout::BlockSet blocks{};
  for (int g = 0; g < loadout::GroupCount; ++g) blocks[static_cast<std::size_t>(g)] = BlockAt(g);
  return blocks;
}

std::string TempLoadFile::OutsideBlocksChanges() const {
  const std::vector<std::uint8_t> now = Bytes();
  if (now.size() < original_.size()) {
    return "the file shrank from " + std::to_string(original_.size()) + " to " +
           std::to_string(now.size()) + " bytes";
  }
  // Growth is allowed up to the larger of the old size and FullFileSize: with original_ of 500
  // bytes, a file of FullFileSize bytes passes here, and its new bytes outside the blocks must
  // then read as 0 below.
  if (now.size() > std::max(original_.size(), FullFileSize)) {
    return "the file grew to " + std::to_string(now.size()) + " bytes";
  }
  // The checks run shrink, then growth, then bytes, and only the first difference is reported.
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (InsideBlock(i)) continue;
    // Past the old end, a byte outside the blocks can only be an unwritten hole, read as 0.
    const std::uint8_t was = i < original_.size() ? original_[i] : 0;
    if (now[i] != was)
      return "byte " + std::to_string(i) + " was " + Hex(was) + " and is " + Hex(now[i]);
  }
  return {};
}

void TempLoadFile::PutBlocks(const loadout::BlockSet& blocks) {
  for (std::size_t g = 0; g < blocks.size(); ++g) {
    const loadout::BlockBytes bytes = loadout::EncodeBlock(blocks[g]);
    // Each block is clipped at original_'s end, so a short file gets only the part of a block that
    // fits and the vector never grows.
    for (std::size_t i = 0; i < BlockLength && BlockStarts[g] + i < original_.size(); ++i) {
      original_[BlockStarts[g] + i] = bytes[i];
    }
  }
}

bool TempLoadFile::Store() const {
  std::FILE* file = std::fopen(path_.c_str(), "wb");
  if (file == nullptr) return false;
  // An empty original_ skips fwrite, and the "wb" open still truncates the file to zero bytes.
  const bool written = original_.empty() ||
                       std::fwrite(original_.data(), 1, original_.size(), file) == original_.size();
  // fclose is checked as well, since buffered bytes reach the file only then and can fail there.
  return std::fclose(file) == 0 && written;
}

}  // namespace testsupport
