// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/ExportTarget.h"

#include "loadout/Backup.h"
#include "loadout/FileSniff.h"
#include "loadout/ReplaceFile.h"

namespace loadout {
namespace {

// Compared by identity with links followed, so any name for the same file matches; a name that
// leads nowhere never matches.
bool SameFile(const FileIdentity& target, const std::string& other) {
  const std::optional<FileIdentity> identity = IdentityOf(other);
  return identity && target == *identity;
}

// Told from the open file itself, so that the file judged is the one ReplaceFile replaces.
bool IsLoadData(const FileHandle& file, const FileInfo& info,
                const std::optional<std::string>& loadDataFile) {
  // The open load data file or its backup is refused by identity alone, whatever its content.
  if (loadDataFile && (SameFile(info.Identity, *loadDataFile) ||
                       SameFile(info.Identity, BackupPath(*loadDataFile))))
    return true;
  // Any other file is judged by its content; a sniff that fails counts as not load data, so the
  // export goes ahead.
  FileSniff sniff;
  return !SniffOpen(file, info, sniff).Failed() && sniff.ReadsAsLoadData();
}

}  // namespace

FileResult ExportText(const std::string& target, std::string_view text,
                      const std::optional<std::string>& loadDataFile) {
  // The check runs on the file ReplaceFile has open; a failed result stops the replace with
  // nothing written.
  return ReplaceFile(target, text, [&](const FileHandle& file, const FileInfo& info) {
    if (IsLoadData(file, info, loadDataFile))
      return FileResult{FileStatus::LoadDataTarget, {.Path = target}};
    return FileResult{};
  });
}

}  // namespace loadout
