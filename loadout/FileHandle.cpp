// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the file layer that are the same on every system: the error numbers callers
// tell apart (the Win32 side gives errno values too), the handle's ownership, and a name's
// identity, asked of either side.
#include <cerrno>
#include <utility>

#include "loadout/FileLayer.h"

namespace loadout {

namespace errors {
bool IsExists(int number) { return number == EEXIST; }
bool IsNotFound(int number) { return number == ENOENT; }
bool IsLoop(int number) { return number == ELOOP; }
bool IsDenied(int number) { return number == EACCES || number == EPERM; }
}  // namespace errors

FileHandle::FileHandle(FileHandle&& other) noexcept
    : native_(std::exchange(other.native_, Closed)), owned_(std::exchange(other.owned_, false)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    static_cast<void>(Close());
    native_ = std::exchange(other.native_, Closed);
    owned_ = std::exchange(other.owned_, false);
  }
  return *this;
}

FileHandle::~FileHandle() { static_cast<void>(Close()); }

FileHandle FileHandle::Borrow(std::intptr_t native) {
  FileHandle handle;
  handle.native_ = native;
  return handle;
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  FileInfo info;
  if (ExamineName(path, Links::Follow, info).Failed()) return std::nullopt;
  return info.Identity;
}

}  // namespace loadout
