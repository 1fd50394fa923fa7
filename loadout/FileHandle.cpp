// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the file layer that are the same on every system: the error numbers callers
// tell apart (the Win32 side gives errno values too), the handle's ownership, a name's
// identity, and a whole file replaced, asked of either side.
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

SystemError ConfirmHeld(const HeldName& held, const std::optional<FileIdentity>& checked) {
  FileInfo now;
  const SystemError error = ExamineHeld(held, now);
  if (!checked) {
    if (error.Failed() && errors::IsNotFound(error.Number)) return {};
    if (error.Failed()) return error;
    return {FailureCause::Swapped, FailedStep::Rename};
  }
  if (error.Failed() && !errors::IsNotFound(error.Number)) return error;
  if (error.Failed() || !now.Regular() || now.Identity != *checked)
    return {FailureCause::Swapped, FailedStep::Rename};
  return {};
}

SystemError ReplaceWhole(const std::string& target, std::string_view bytes,
                         std::optional<std::uint32_t> permissions) {
  HeldName held;
  if (SystemError error = HoldName(target, held); error.Failed()) return error;
  FileInfo existing;
  std::optional<FileIdentity> now;
  if (!ExamineHeld(held, existing).Failed()) now = existing.Identity;
  bool placed = false;
  return ReplaceHeld(held, bytes, now, permissions, placed);
}

}  // namespace loadout
