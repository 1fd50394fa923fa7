// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/FileSniff.h"

#include <array>
#include <string_view>

#include "loadout/LoadFile.h"
#include "loadout/TextSniff.h"

namespace loadout {

// Text is refused whatever the size, and a binary file shorter than MinFileSize is refused too.
bool FileSniff::ReadsAsLoadData() const { return !Text && Size >= MinFileSize; }

// Everything wanted has been read; a failing close of a file only read loses nothing.
SystemError SniffFile(const std::string& path, Links links, FileSniff& sniff) {
  FileHandle file;
  FileInfo info;
  if (SystemError error = OpenRegular(path, Access::ReadOnly, links, file, info); error.Failed())
    return error;
  if (SystemError error = SniffOpen(file, info, sniff); error.Failed()) return error;
  static_cast<void>(file.Close());
  return {};
}

SystemError SniffOpen(const FileHandle& file, const FileInfo& info, FileSniff& sniff) {
  // The buffer holds SniffBytes, but only the first `done` bytes are judged, so a file shorter
  // than SniffBytes is judged on what it holds.
  std::array<std::uint8_t, SniffBytes> head{};
  std::size_t done = 0;
  if (SystemError error = ReadAt(file, 0, head, done); error.Failed()) return error;
  sniff.Text = LooksLikeText(std::string_view(reinterpret_cast<const char*>(head.data()), done));
  // Size comes from `info`, not from the bytes read, so a file longer than SniffBytes keeps its
  // full size.
  sniff.Size = info.Size;
  return {};
}

}  // namespace loadout
