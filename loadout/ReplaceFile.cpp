// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/ReplaceFile.h"

#include "loadout/FileSizeLimit.h"

namespace loadout {
namespace {

FileResult Failure(FileStatus status, FailedStep step, const SystemError& error) {
  return {status, SystemDetail(step, error)};
}

// What the held name leads to now: `existing` empty for a new name.
FileResult LookAt(const std::string& path, const HeldName& held, const ReplaceCheck& mayReplace,
                  std::optional<FileInfo>& existing) {
  FileHandle file;
  FileInfo info;
  const SystemError error = OpenHeld(held, file, info);
  if (!error.Failed()) {
    existing = info;
    return mayReplace ? mayReplace(file, info) : FileResult{};
  }
  if (error.Cause == FailureCause::NotRegular)
    return {FileStatus::CannotOpen, NotRegularDetail(FailedStep::Open, path)};
  if (errors::IsNotFound(error.Number)) return {};
  // The resolved name is a link only when it leads nowhere: replaced, it would become a file
  // of its own; refused, not guessed at.
  if (errors::IsLoop(error.Number)) return {FileStatus::DanglingLink, {.Path = path}};
  return Failure(FileStatus::CannotOpen, FailedStep::Examine, error);
}

FileResult Replaced(const std::string& path, const SystemError& error, bool placed) {
  if (placed) return Failure(FileStatus::NotDurable, FailedStep::FolderSync, error);
  if (error.Cause == FailureCause::Swapped)
    return {FileStatus::TargetSwapped, {.Path = path, .Step = FailedStep::Replace}};
  if (error.Step == FailedStep::Create)
    return Failure(FileStatus::CannotOpen, FailedStep::Open, error);
  return Failure(FileStatus::IoError,
                 error.Step == FailedStep::Sync ? FailedStep::Sync : FailedStep::Replace, error);
}

}  // namespace

FileResult ReplaceFile(const std::string& path, std::string_view bytes,
                       const ReplaceCheck& mayReplace) {
  HeldName held;
  if (SystemError error = HoldName(path, held); error.Failed())
    return Failure(FileStatus::CannotOpen, FailedStep::Open, error);
  std::optional<FileInfo> existing;
  if (FileResult looked = LookAt(path, held, mayReplace, existing); !looked.Ok()) return looked;

  // Refused before anything is made: a write past the limit would end by the signal or leave a
  // temporary cut short.
  if (FileResult within = WithinFileSizeLimit(std::int64_t(bytes.size()), FailedStep::Replace);
      !within.Ok())
    return within;

  std::optional<FileIdentity> checked;
  std::optional<std::uint32_t> mode;
  if (existing) {
    checked = existing->Identity;
    mode = existing->Permissions;
  }
  bool placed = false;
  if (SystemError error = ReplaceHeld(held, bytes, checked, mode, placed); error.Failed())
    return Replaced(path, error, placed);
  return {};
}

}  // namespace loadout
