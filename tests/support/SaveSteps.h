// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace testsupport {

/** The system calls of a save where a test can step in, in the order a save makes them. */
enum class SaveStep {
  Unnamed,     // open or openat with O_TMPFILE of the backup's copy without a name
  Backup,      // fsync of the backup's temporary copy, once its bytes are written
  Place,       // linkat (or, for a named temporary, renameat2) of the copy to FILE.bak
  FolderSync,  // fsync of the folder, for the backup's new name
  Write,       // pwrite of the blocks
  Sync,        // fdatasync of the file
  Create,      // openat with O_CREAT of a temporary: a whole file's, or the backup's named one
  TextWrite,   // write of a whole file's temporary, or of the backup's copy
  Replace,     // renameat of a whole file's temporary onto its target
};

/**
 * While one lives, the `call`th call at `step` in this process (the first unless told)
 * runs `action` before it goes on to the kernel. A test binary linked with save_steps gets its
 * own open, openat, fsync, fdatasync, pwrite, write, linkat, renameat and renameat2, which
 * pass through to the kernel otherwise, as DataSyncFault's fdatasync.
 * The action may stop the process for a SIGKILL, create or cut files, or sleep.
 */
class AtSaveStep {
 public:
  AtSaveStep(SaveStep step, std::function<void()> action, int call = 1);
  ~AtSaveStep();
  AtSaveStep(const AtSaveStep&) = delete;
  AtSaveStep& operator=(const AtSaveStep&) = delete;

  /** whether the step was reached */
  bool Reached() const;

 private:
  SaveStep step_;
};

/**
 * While one lives, every call at `step` fails with `error` without reaching the kernel; with
 * `times`, only that many first calls.
 */
class SaveStepFault {
 public:
  SaveStepFault(SaveStep step, int error, int times = -1);
  ~SaveStepFault();
  SaveStepFault(const SaveStepFault&) = delete;
  SaveStepFault& operator=(const SaveStepFault&) = delete;

  /** how many calls failed while this lived */
  int Failed() const;

 private:
  SaveStep step_;
};

/**
 * While one lives, the next pwrite or write longer than `bytes` takes only its first `bytes`
 * bytes to the kernel and returns that count without an error, as a file system near its end
 * may. With a list, each in turn cuts the next write longer than it: {100, 40} cuts two writes
 * in a row.
 */
class ShortWrite {
 public:
  explicit ShortWrite(std::size_t bytes);
  explicit ShortWrite(std::vector<std::size_t> takes);
  /** how many writes it cut short while it lived */
  int Cut() const;
  ~ShortWrite();
  ShortWrite(const ShortWrite&) = delete;
  ShortWrite& operator=(const ShortWrite&) = delete;
};

/**
 * Runs `save` in a child process that stops at `step`, then kills it with SIGKILL once it
 * has stopped there. True when the child reached the step and was killed there.
 */
bool KillInside(SaveStep step, const std::function<void()>& save);

}  // namespace testsupport
