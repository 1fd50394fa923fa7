// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/LoadoutFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace loadout {

namespace {

// Beside the errno values: the file is a folder, a pipe or a device.
constexpr int NotRegular = -1;

std::string ErrorText(int error) {
  return error == NotRegular ? "not a regular file" : std::strerror(error);
}

// Only a regular file: a pipe or a device could keep the window waiting for ever. Opened
// without waiting, so that a pipe with no writer is refused instead of waited for.
// Everything wanted has been read; a failing close of a file only read loses nothing.
int ReadFile(const std::string& path, std::size_t limit, std::string& text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat status {};
  int error = ::fstat(fd, &status) != 0 ? errno : 0;
  if (error == 0 && !S_ISREG(status.st_mode)) error = NotRegular;
  if (error == 0) error = ReadUpTo(fd, limit, text);
  static_cast<void>(::close(fd));
  return error;
}

}  // namespace

int ReadUpTo(int fd, std::size_t limit, std::string& text) {
  char buffer[65536];
  while (text.size() <= limit) {
    const std::size_t wanted = std::min(sizeof buffer, limit + 1 - text.size());
    const ssize_t n = ::read(fd, buffer, wanted);
    if (n > 0)
      text.append(buffer, static_cast<std::size_t>(n));
    else if (n == 0)
      return 0;
    else if (errno != EINTR)
      return errno;
  }
  return 0;
}

bool ReadFileStart(const std::string& path, std::string& head) {
  std::string read;
  if (ReadFile(path, SniffBytes - 1, read) != 0) return false;
  head = std::move(read);
  return true;
}

FileResult ReadLoadoutFile(const std::string& path, std::string& text) {
  std::string read;
  if (const int error = ReadFile(path, MostLoadoutBytes, read); error != 0)
    return {FileStatus::CannotOpen, ErrorText(error)};
  if (read.size() > MostLoadoutBytes)
    return {FileStatus::CannotOpen, "too large for a load-out (more than 1 MiB)"};
  text = std::move(read);
  return {};
}

}  // namespace loadout
