// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/ReplaceFile.h"

#include "loadout/FileLayer.h"
#include "loadout/FileSizeLimit.h"

namespace loadout {
namespace {

FileResult Failure(FileStatus status, FailedStep step, const SystemError& error) {
  return {status, SystemDetail(step, error)};
}

// The file a name stands for: a symbolic link's target, so the link stays a link.
std::string Target(const std::string& path) {
  std::string real;
  if (ResolveName(path, real).Failed()) return path;
  return real;
}

}  // namespace

FileResult ReplaceFile(const std::string& path, std::string_view bytes) {
  // A link that leads nowhere would be replaced by a file of its own: refused, not guessed at.
  FileInfo name;
  if (!ExamineName(path, Links::DoNotFollow, name).Failed() && name.Kind == FileKind::Link &&
      !IdentityOf(path))
    return {FileStatus::DanglingLink, {.Path = path}};
  const std::string target = Target(path);
  FileInfo existing;
  std::optional<std::uint32_t> mode;
  if (SystemError error = ExamineName(target, Links::Follow, existing); !error.Failed()) {
    if (!existing.Regular())
      return {FileStatus::CannotOpen, NotRegularDetail(FailedStep::Open, path)};
    mode = existing.Permissions;
  } else if (!errors::IsNotFound(error.Number)) {
    return Failure(FileStatus::CannotOpen, FailedStep::Examine, error);
  }

  // Refused before anything is made: a write past the limit would end by the signal or leave a
  // temporary cut short.
  if (FileResult within = WithinFileSizeLimit(std::int64_t(bytes.size()), FailedStep::Replace);
      !within.Ok())
    return within;

  if (SystemError error = ReplaceWhole(target, bytes, mode); error.Failed()) {
    if (error.Step == FailedStep::Create)
      return Failure(FileStatus::CannotOpen, FailedStep::Open, error);
    return Failure(FileStatus::IoError,
                   error.Step == FailedStep::Sync ? FailedStep::Sync : FailedStep::Replace, error);
  }
  return {};
}

}  // namespace loadout
