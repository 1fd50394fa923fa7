// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace loadout {

/**
 * Writes all `count` bytes to `fd`, going on after short writes and EINTR. 0, or the errno of
 * the write that failed; a write that takes no byte at all fails with EIO instead of being
 * retried for ever.
 */
int WriteAll(int fd, const void* bytes, std::size_t count);

inline int WriteAll(int fd, std::string_view text) {
  return WriteAll(fd, text.data(), text.size());
}

}  // namespace loadout
