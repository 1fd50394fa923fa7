// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

// Lets no write reach past `limit` bytes of any file, as prlimit sets it; the limit binds root
// too. SIGXFSZ is left at its default, so a write into the limit ends the test process: what is
// tested must see the limit before it writes.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_DFL);
    set_ = ::getrlimit(RLIMIT_FSIZE, &previous_) == 0;
    rlimit lowered = previous_;
    lowered.rlim_cur = limit;
    set_ = set_ && ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
  }
  ~FileSizeLimit() { Lift(); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool Set() const { return set_; }
  void Lift() {
    if (set_) ::setrlimit(RLIMIT_FSIZE, &previous_);
    set_ = false;
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
  bool set_ = false;
};

}  // namespace testsupport
