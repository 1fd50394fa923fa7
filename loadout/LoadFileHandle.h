// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "loadout/FileLayer.h"
#include "loadout/LoadFile.h"
#include "loadout/SaveResult.h"

namespace loadout {

/** how long a save waits for another program's save of the same file before it gives up */
inline constexpr std::chrono::milliseconds SaveLockWait{5000};

/** called between tries while a save waits for the lock, so that its caller can stay alive */
using LockWaiting = std::function<void()>;

/**
 * An existing regular load data file, open for reading and writing, so that a save can read
 * the blocks back, copy the file and write it through one handle. Closed on every path.
 */
class LoadFileHandle {
 public:
  LoadFileHandle() = default;
  LoadFileHandle(const LoadFileHandle&) = delete;
  LoadFileHandle& operator=(const LoadFileHandle&) = delete;
  ~LoadFileHandle();

  enum class Access { ReadWrite, ReadOnly };

  /**
   * CannotOpen when missing, not writable (unless opened ReadOnly), or not a regular file;
   * ReadOnly, with the path and its mode, for ReadWrite on a file without any write permission
   * bit, whoever asks. With DoNotFollow a symbolic link
   * is refused.
   */
  FileResult Open(const std::string& path, Access access = Access::ReadWrite,
                  Links links = Links::Follow);
  /** the open file, for a copy of it */
  const FileHandle& Handle() const { return file_; }
  /** the file's size when it was opened */
  std::int64_t Size() const { return size_; }
  /** the file that was opened, whatever name led to it */
  const FileIdentity& Identity() const { return identity_; }

  /**
   * Takes the exclusive save lock on the whole file (an open-file-description lock, held until
   * Close), waiting up to SaveLockWait for another save to finish; Busy after that. The lock
   * is advisory: it keeps our saves apart, not programs that take no lock. `whileWaiting`, if
   * any, runs between the tries.
   */
  FileResult Lock(const LockWaiting& whileWaiting = {}) const;

  /**
   * All five blocks, or TooShort, IoError, or NotLoadData (with the path as given to Open)
   * with `blocks` left as it was.
   */
  FileResult ReadBlocks(BlockSet& blocks) const;
  /** The bytes from the first block to the end of the last, gaps included; as ReadBlocks. */
  FileResult ReadSpan(SpanBytes& span) const;
  /**
   * Writes `next` over `previous` (the span as it was read, under the lock) in one write and
   * makes it durable: Ok and SavedOnDisk. A failed or short write puts `previous` back:
   * WriteFailed and AsBefore, or Unsure when that failed too. A failed sync: IoError, Unsure.
   */
  SaveResult WriteSpan(const SpanBytes& next, const SpanBytes& previous) const;
  /** makes what the file holds durable */
  FileResult Sync() const;
  /** ChangedDuringSave when the file's size is no longer what it was at Open */
  FileResult CheckSizeUnchanged() const;
  /** Some file systems report a failed write only at close; the descriptor is gone either way. */
  FileResult Close();

 private:
  FileHandle file_;
  std::int64_t size_ = 0;
  FileIdentity identity_;
  std::string path_;
};

/** the system's error number at `step`, as a failure of the given kind */
FileResult SystemFailure(FileStatus status, FailedStep step, const SystemError& error);

/**
 * The span from a load data file's start: at least its first SniffBytes, or all of a shorter
 * file, which holds `size` bytes. NotLoadData, with `name`, when it is text, whatever its size;
 * else TooShort when it cannot hold all blocks.
 */
FileResult SpanOfFileStart(std::string_view start, std::int64_t size, const std::string& name,
                           SpanBytes& span);

}  // namespace loadout
