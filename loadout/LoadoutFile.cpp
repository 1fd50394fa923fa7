// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/LoadoutFile.h"

#include <algorithm>
#include <array>

#include "loadout/FileLayer.h"

namespace loadout {

namespace {

// Only a regular file: a pipe or a device could keep the window waiting for ever. Opened
// without waiting, so that a pipe with no writer is refused instead of waited for.
// Everything wanted has been read; a failing close of a file only read loses nothing.
SystemError ReadFile(const std::string& path, std::size_t limit, std::string& text) {
  FileHandle file;
  FileInfo info;
  if (SystemError error = OpenRegular(path, Access::ReadOnly, Links::Follow, file, info);
      error.Failed())
    return error;
  return ReadUpTo(file, limit, text);
}

}  // namespace

SystemError ReadUpTo(const FileHandle& file, std::size_t limit, std::string& text) {
  std::array<char, 65536> buffer{};
  while (text.size() <= limit) {
    const std::size_t wanted = std::min(buffer.size(), limit + 1 - text.size());
    std::size_t n = 0;
    if (SystemError error = ReadSome(file, std::span(buffer.data(), wanted), n); error.Failed())
      return error;
    if (n == 0) return {};
    text.append(buffer.data(), n);
  }
  return {};
}

FileResult ReadLoadoutFile(const std::string& path, std::string& text) {
  std::string read;
  if (SystemError error = ReadFile(path, MostLoadoutBytes, read); error.Failed())
    return {FileStatus::CannotOpen,
            error.Cause == FailureCause::NotRegular
                ? NotRegularDetail(FailedStep::Open, path)
                : SystemDetail(error.Step == FailedStep::Read ? FailedStep::Read : FailedStep::Open,
                               error)};
  if (read.size() > MostLoadoutBytes)
    return {FileStatus::CannotOpen,
            {.Path = path, .Cause = FailureCause::TooLarge, .Step = FailedStep::Read}};
  text = std::move(read);
  return {};
}

}  // namespace loadout
