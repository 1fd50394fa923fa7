// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace testsupport {

/** The calls of Windows where a test of a save can step in. */
enum class Win32Call {
  Write,  // WriteFile
  Flush,  // FlushFileBuffers
};

/** for Win32Fault: the next WriteFile takes only this many bytes */
struct ShortWriteTo {
  std::size_t Bytes;
};

/**
 * While one lives, the test program's calls of `call` fail with the Win32 error `error`
 * without reaching the system; with ShortWriteTo instead, the next WriteFile takes only its first
 * `Bytes` bytes and reports success, as a disk near its end may. It steps in at the test
 * program's own import table, through which the core it links calls Windows; no file system
 * fails on demand. One at a time.
 */
class Win32Fault {
 public:
  Win32Fault(Win32Call call, std::uint32_t error);
  explicit Win32Fault(ShortWriteTo cut);
  ~Win32Fault();
  Win32Fault(const Win32Fault&) = delete;
  Win32Fault& operator=(const Win32Fault&) = delete;

  /** how many calls it changed while it lived */
  int Changed() const;

 private:
  Win32Fault(Win32Call call, std::uint32_t error, std::size_t shortTo);
  Win32Call call_;
};

}  // namespace testsupport
