// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/SaveSteps.h"

namespace testsupport {

/**
 * While one of these lives, every fdatasync in this process fails with `error`. A test binary
 * linked with save_steps gets its own fdatasync, which passes through to the kernel
 * otherwise; no file system fails a sync on demand.
 */
class DataSyncFault {
 public:
  explicit DataSyncFault(int error);
  ~DataSyncFault();
  DataSyncFault(const DataSyncFault&) = delete;
  DataSyncFault& operator=(const DataSyncFault&) = delete;

  /** how many syncs failed while this lived */
  int Failed() const;

 private:
  SaveStepFault fault_;
};

}  // namespace testsupport
