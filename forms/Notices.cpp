// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Notices.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <vector>

#include "forms/Shown.h"
#include "forms/StepNames.h"
#include "loadout/Catalogue.h"
#include "loadout/Changes.h"
#include "loadout/PylonGroups.h"

namespace {

QString FileName(const QString& path) { return Shown(QFileInfo(path).fileName()); }

QString Weapon(int index) {
  const std::string_view name = loadout::WeaponName(index);
  return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// "pylon 5" or "pylons 3 and 7", as a part of the notices about a group.
QString Pylons(int g) {
  const loadout::PylonGroup& group = loadout::PylonGroups[static_cast<std::size_t>(g)];
  //: Part of a notice: "MK-82 on pylon 5: 1 rack"
  if (group.RightPylon == 0) return Notices::tr("pylon %1").arg(group.LeftPylon);
  //: Part of a notice: "MK-82 on pylons 3 and 7: 2 racks"
  return Notices::tr("pylons %1 and %2").arg(group.LeftPylon).arg(group.RightPylon);
}

int GroupsHoldingWeapons(const loadout::BlockSet& blocks) {
  return int(std::count_if(blocks.begin(), blocks.end(), [](const loadout::TPylonBlock& block) {
    return std::any_of(block.WeaponId.begin(), block.WeaponId.end(),
                       [](std::int16_t id) { return id != 0; });
  }));
}

}  // namespace

QString Notices::Read(const QString& path, const loadout::BlockSet& blocks) {
  const int groups = GroupsHoldingWeapons(blocks);
  if (groups == 0) return tr("Read %1: no group holds weapons").arg(FileName(path));
  if (groups == 1) return tr("Read %1: 1 group holds weapons").arg(FileName(path));
  return tr("Read %1: %n groups hold weapons", nullptr, groups).arg(FileName(path));
}

QString Notices::ReadOnlyRead(const QString& path, const loadout::BlockSet& blocks) {
  return Read(path, blocks) + '\n' +
         tr("%1 is read-only: the load-out can be changed here, but Save cannot write it")
             .arg(FileName(path));
}

QString Notices::Saved(const QString& path, const QString& backup) {
  if (backup.isEmpty()) return tr("Saved %1").arg(FileName(path));
  return tr("Saved %1; the original is in %2").arg(FileName(path), FileName(backup));
}

QString Notices::Updated(int index, int g, int racks, bool changed) {
  if (!changed)
    return racks == 1 ? tr("Update changed nothing: %1 on %2 has 1 rack already")
                            .arg(Weapon(index), Pylons(g))
                      : tr("Update changed nothing: %1 on %2 has %n racks already", nullptr, racks)
                            .arg(Weapon(index), Pylons(g));
  return racks == 1 ? tr("%1 on %2: 1 rack").arg(Weapon(index), Pylons(g))
                    : tr("%1 on %2: %n racks", nullptr, racks).arg(Weapon(index), Pylons(g));
}

QString Notices::UpdateNotLoaded(int index, int g) {
  return tr("Update changed nothing: %1 is not loaded on %2").arg(Weapon(index), Pylons(g));
}

QString Notices::Added(int index, int g, int racks) {
  return racks == 1 ? tr("%1 added to %2: 1 rack").arg(Weapon(index), Pylons(g))
                    : tr("%1 added to %2: %n racks", nullptr, racks).arg(Weapon(index), Pylons(g));
}

QString Notices::Removed(int index, int g) {
  return tr("%1 removed from %2").arg(Weapon(index), Pylons(g));
}

QString Notices::UpdateWithoutWeapon() {
  return tr("Update changed nothing: no weapon is selected");
}

QString Notices::Imported(const QString& path, int groups, bool changed) {
  if (!changed)
    return tr("Import changed nothing: the load-out in %1 is the one loaded").arg(FileName(path));
  return groups == 1 ? tr("Imported %1: 1 group replaced").arg(FileName(path))
                     : tr("Imported %1: %n groups replaced", nullptr, groups).arg(FileName(path));
}

// A file written anywhere but beside the file being edited is found by its whole folder, so a
// dialog that started somewhere else is never followed silently.
QString Notices::Exported(const QString& path, const QString& loadDataFile) {
  const QFileInfo written(path);
  if (!loadDataFile.isEmpty() && written.dir() == QFileInfo(loadDataFile).dir())
    return tr("Exported the load-out to %1").arg(FileName(path));
  //: %2 is the whole folder the file was written in
  return tr("Exported the load-out to %1 in %2")
      .arg(FileName(path), Shown(QDir::toNativeSeparators(written.absolutePath())));
}

QString Notices::Restored(const QString& originalPath) {
  return tr("Restored the original from %1").arg(FileName(originalPath));
}

QString Notices::Copied(int g) { return tr("Copied the load-out of %1").arg(Pylons(g)); }

QString Notices::Pasted(int g, bool changed) {
  if (!changed) return tr("Paste changed nothing: the same load-out is on %1").arg(Pylons(g));
  return tr("Pasted the load-out into %1").arg(Pylons(g));
}

namespace {

/** the weapon a step changed, when it changed one weapon in one group, and else none */
std::optional<int> WeaponChanged(const std::vector<loadout::GroupChange>& changes) {
  if (changes.empty()) return std::nullopt;
  const loadout::GroupChange& first = changes.front();
  const bool one = std::all_of(changes.begin(), changes.end(), [&first](const auto& change) {
    return change.Group == first.Group && change.Change.Id == first.Change.Id;
  });
  if (!one || !loadout::IsCatalogueId(first.Change.Id)) return std::nullopt;
  return first.Change.Id;
}

// "pylons 1 and 9, pylon 5"
QString PylonsChanged(const loadout::BlockSet& before, const loadout::BlockSet& after) {
  QStringList pylons;
  for (const int g : loadout::ChangedGroups(before, after)) pylons << Pylons(g);
  return pylons.join(", ");
}

}  // namespace

// What the step changed goes with its name: the weapon and its group when it changed one weapon,
// else the groups it changed.
QString Notices::Undone(loadout::StepKind step, const loadout::BlockSet& before,
                        const loadout::BlockSet& after) {
  const std::vector<loadout::GroupChange> changes = loadout::AllChanges(before, after);
  if (const std::optional<int> id = WeaponChanged(changes))
    //: %1 is the step's name, as "Add weapon"; %2 the weapon; %3 its pylons, as "pylons 3 and 7"
    return tr("Undone: %1, %2 on %3")
        .arg(StepName(step), Weapon(*id - 1), Pylons(changes.front().Group));
  //: %1 is the step's name, as "Replace group"; %2 the pylons it changed, as "pylon 5"
  return tr("Undone: %1, %2").arg(StepName(step), PylonsChanged(before, after));
}

QString Notices::Redone(loadout::StepKind step, const loadout::BlockSet& before,
                        const loadout::BlockSet& after) {
  const std::vector<loadout::GroupChange> changes = loadout::AllChanges(before, after);
  if (const std::optional<int> id = WeaponChanged(changes))
    //: %1 is the step's name, as "Add weapon"; %2 the weapon; %3 its pylons, as "pylons 3 and 7"
    return tr("Redone: %1, %2 on %3")
        .arg(StepName(step), Weapon(*id - 1), Pylons(changes.front().Group));
  //: %1 is the step's name, as "Replace group"; %2 the pylons it changed, as "pylon 5"
  return tr("Redone: %1, %2").arg(StepName(step), PylonsChanged(before, after));
}
