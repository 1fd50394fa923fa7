// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/ExportTarget.h"

#include "loadout/Backup.h"
#include "loadout/FileSniff.h"

namespace loadout {
namespace {

FileResult LoadData(const std::string& target) {
  return {FileStatus::LoadDataTarget, {.Path = target}};
}

bool SameFile(const std::optional<FileIdentity>& target, const std::string& other) {
  const std::optional<FileIdentity> identity = IdentityOf(other);
  return target && identity && *target == *identity;
}

}  // namespace

FileResult CheckExportTarget(const std::string& target,
                             const std::optional<std::string>& loadDataFile) {
  const std::optional<FileIdentity> identity = IdentityOf(target);
  if (!identity) return {};  // a new file; a link to nothing is ReplaceFile's to refuse
  if (loadDataFile &&
      (SameFile(identity, *loadDataFile) || SameFile(identity, BackupPath(*loadDataFile))))
    return LoadData(target);
  FileSniff sniff;
  if (!SniffFile(target, Links::Follow, sniff).Failed() && sniff.ReadsAsLoadData())
    return LoadData(target);
  return {};
}

}  // namespace loadout
