// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "loadout/LoadFile.h"

namespace loadout {

/**
 * An existing regular load data file, open for reading and writing, so that a save can read
 * the blocks back, copy the file and write it through one descriptor. Closed on every path.
 */
class LoadFileHandle {
 public:
  LoadFileHandle() = default;
  LoadFileHandle(const LoadFileHandle&) = delete;
  LoadFileHandle& operator=(const LoadFileHandle&) = delete;
  ~LoadFileHandle();

  enum class Access { ReadWrite, ReadOnly };

  /** CannotOpen when missing, not writable (unless opened ReadOnly), or not a regular file */
  FileResult Open(const std::string& path, Access access = Access::ReadWrite);
  int Descriptor() const { return fd_; }

  /** All five blocks, or TooShort or IoError with `blocks` left as it was. */
  FileResult ReadBlocks(BlockSet& blocks) const;
  /** Writes the five blocks in place, then makes their bytes durable before reporting success. */
  FileResult WriteBlocks(const BlockSet& blocks) const;
  /** Some file systems report a failed write only at close; the descriptor is gone either way. */
  FileResult Close();

 private:
  int fd_ = -1;
  std::int64_t size_ = 0;
};

/** the system's text for an errno value, as a failure of the given kind */
FileResult SystemFailure(FileStatus status, int error);

}  // namespace loadout
