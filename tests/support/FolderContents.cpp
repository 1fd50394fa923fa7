// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FolderContents.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testsupport {

// Errors go into `error` rather than being thrown, so a missing folder gives an empty list. The
// iterator never yields "." or "..", and sorting makes the list independent of directory order.
std::vector<std::string> FolderEntries(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool StoreFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  // A short write is recorded here, but the file is still closed before the result is returned.
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // fclose is always called, and its failure also counts, since buffered data may only fail to
  // reach the file at that point.
  return std::fclose(file) == 0 && written;
}

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened leaves the stream failed, and the iterators then yield nothing,
  // so the result is empty.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<mode_t> PermissionBits(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  // 0777 keeps the read, write and execute bits for owner, group and others. The file type and the
  // setuid, setgid and sticky bits are dropped.
  return status.st_mode & 0777;
}

}  // namespace testsupport
