// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

/** the names in a folder, sorted, without "." and ".."; a temporary left behind shows here */
std::vector<std::string> FolderEntries(const std::string& dir);

/** writes `text` as the whole of the file at `path`; false when that failed */
bool StoreFile(const std::string& path, const std::string& text);

/** a file's bytes; empty when it cannot be read */
std::vector<std::uint8_t> FileBytes(const std::string& path);

/** a file's permission bits, or nothing when it does not exist */
std::optional<mode_t> PermissionBits(const std::string& path);

}  // namespace testsupport
