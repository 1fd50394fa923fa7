// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ChangeSummary.h"

#include <QCoreApplication>
#include <QStringList>

#include "loadout/Catalogue.h"
#include "loadout/Changes.h"
#include "loadout/GroupLoadout.h"
#include "loadout/PylonGroups.h"

namespace {

QString PylonsText(int g) {
  const loadout::PylonGroup& group = loadout::PylonGroups.at(static_cast<std::size_t>(g));
  if (group.RightPylon == 0)
    return QCoreApplication::translate("ChangeSummary", "pylon %1").arg(group.LeftPylon);
  return QCoreApplication::translate("ChangeSummary", "pylons %1 and %2")
      .arg(group.LeftPylon)
      .arg(group.RightPylon);
}

// A catalogue weapon by its code and name, which stay as the catalogue has them.
QString WeaponText(int id) {
  if (loadout::IsCatalogueId(id)) return QString::fromStdString(loadout::WeaponLabel(id));
  //: a weapon id the catalogue does not have, as -2
  return QCoreApplication::translate("ChangeSummary", "id %1").arg(id);
}

QString GroupText(int g) {
  //: %1 is the group's number, %2 its pylons, as "pylons 1 and 9"
  return QCoreApplication::translate("ChangeSummary", "group %1 (%2)").arg(g).arg(PylonsText(g));
}

QString ChangeText(const loadout::SlotChange& change) {
  using Kind = loadout::SlotChange::Kind;
  switch (change.What) {
    case Kind::Removed:
      //: %1 is a weapon, as "05 MK-82"; %2 the racks it had
      return QCoreApplication::translate("ChangeSummary", "removed %1, racks %2")
          .arg(WeaponText(change.Id))
          .arg(change.RacksBefore);
    case Kind::Changed:
      //: %1 is a weapon, as "05 MK-82"; its racks went from %2 to %3
      return QCoreApplication::translate("ChangeSummary", "changed %1, racks %2 -> %3")
          .arg(WeaponText(change.Id))
          .arg(change.RacksBefore)
          .arg(change.RacksAfter);
    case Kind::Added:
      //: %1 is a weapon, as "05 MK-82"; %2 the racks it has
      return QCoreApplication::translate("ChangeSummary", "added %1, racks %2")
          .arg(WeaponText(change.Id))
          .arg(change.RacksAfter);
    case Kind::EmptySlotRacks:
      //: slot %1 holds no weapon; its rack count went from %2 to %3
      return QCoreApplication::translate("ChangeSummary", "changed empty slot %1, racks %2 -> %3")
          .arg(change.Slot)
          .arg(change.RacksBefore)
          .arg(change.RacksAfter);
    case Kind::SlotOrder:
      return QCoreApplication::translate("ChangeSummary", "the same weapons in another slot order");
  }
  return {};
}

}  // namespace

QString ChangeLineText(const loadout::GroupChange& change) {
  //: %1 is the group, as "group 0 (pylons 1 and 9)"; %2 what changed in it
  return QCoreApplication::translate("ChangeSummary", "%1: %2")
      .arg(GroupText(change.Group), ChangeText(change.Change));
}

QString ChangedPylons(const loadout::BlockSet& before, const loadout::BlockSet& after) {
  QStringList pylons;
  for (const int g : loadout::ChangedGroups(before, after)) pylons << PylonsText(g);
  return pylons.join(QCoreApplication::translate("ChangeSummary", ", "));
}

int ChangedGroupCount(const loadout::BlockSet& before, const loadout::BlockSet& after) {
  return static_cast<int>(loadout::ChangedGroups(before, after).size());
}

QString ChangeDetails(const loadout::BlockSet& before, const loadout::BlockSet& after) {
  QStringList lines;
  for (const loadout::GroupChange& change : loadout::AllChanges(before, after))
    lines << ChangeLineText(change);
  return lines.join('\n');
}
