// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FailureWords.h"

#include "loadout/Backup.h"
#include "words/FileFailures.h"

namespace cli {

using loadout::FileStatus;

std::string FailureWords(const std::string& path, FileStatus status,
                         const loadout::FailureDetail& detail) {
  return words::English(words::FailureReason(path, status, detail));
}

std::string SystemErrorWords(int number) {
  return words::English(words::Just(words::System(number)));
}

Trouble ReadTrouble(const std::string& path, const loadout::FileResult& result) {
  const std::string reason = FailureWords(path, result.Status, result.Detail);
  // When the status's wording already names the file, the path stays empty so Report prints it
  // once, without "PATH: " before it.
  if (words::NamesItsFile(result.Status)) return {{}, reason, std::nullopt};
  return {path, reason, std::nullopt};
}

Trouble SaveTrouble(const std::string& path, const loadout::SaveResult& result,
                    const loadout::BlockSet& blocks) {
  const std::string reason = FailureWords(path, result.Status, result.Detail);
  if (words::NamesItsFile(result.Status)) return {{}, reason, std::nullopt};
  // These checks run in order, and the first that matches gives the message; a status that names
  // its file is never prefixed.
  if (result.Status == FileStatus::BackupFailed)
    return {path, "No backup could be made: " + reason, std::nullopt};
  if (result.Status == FileStatus::OverSizeLimit)
    return {path, "cannot be saved: " + reason, std::nullopt};
  // Only an Unsure file whose read-back content differs from the wanted blocks gets the partial
  // warning and the backup's path; if it already holds them, the bare reason is enough.
  if (result.File == loadout::FileNow::Unsure && result.Holds != blocks)
    return {path,
            reason + "; the file may now hold part of the new load-out; its original is in " +
                loadout::BackupPath(path),
            std::nullopt};
  return {path, reason, std::nullopt};
}

}  // namespace cli
