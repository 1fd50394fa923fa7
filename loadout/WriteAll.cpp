// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/WriteAll.h"

#include <unistd.h>

#include <cerrno>

namespace loadout {

int WriteAll(int fd, const void* bytes, std::size_t count) {
  const auto* next = static_cast<const char*>(bytes);
  while (count > 0) {
    const ssize_t n = ::write(fd, next, count);
    if (n > 0) {
      next += n;
      count -= static_cast<std::size_t>(n);
    } else if (n == 0) {
      return EIO;
    } else if (errno != EINTR) {
      // Only EINTR goes round again to retry the same remaining bytes; any other errno is returned
      // at once, and bytes already written stay written.
      return errno;
    }
  }
  return 0;
}

}  // namespace loadout
