// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/ChangeLines.h"

#include "loadout/Catalogue.h"
#include "loadout/GroupLoadout.h"
#include "loadout/PylonGroups.h"

namespace words {
namespace {

using Kind = loadout::SlotChange::Kind;

// A catalogue weapon by its code and name, which stay as the catalogue has them.
Value Weapon(int id) {
  if (loadout::IsCatalogueId(id)) return Text(loadout::WeaponLabel(id));
  //: a weapon id the catalogue does not have, as -2
  return Words(Say(QWL_WORDS("ChangeSummary", "id %1"), {Number(id)}));
}

Phrase ChangeWords(const loadout::SlotChange& change) {
  switch (change.What) {
    case Kind::Removed:
      //: %1 is a weapon, as "05 MK-82"; %2 the racks it had
      return Say(QWL_WORDS("ChangeSummary", "removed %1, racks %2"),
                 {Weapon(change.Id), Number(change.RacksBefore)});
    case Kind::Changed:
      //: %1 is a weapon, as "05 MK-82"; its racks went from %2 to %3
      return Say(QWL_WORDS("ChangeSummary", "changed %1, racks %2 -> %3"),
                 {Weapon(change.Id), Number(change.RacksBefore), Number(change.RacksAfter)});
    case Kind::Added:
      //: %1 is a weapon, as "05 MK-82"; %2 the racks it has
      return Say(QWL_WORDS("ChangeSummary", "added %1, racks %2"),
                 {Weapon(change.Id), Number(change.RacksAfter)});
    case Kind::EmptySlotRacks:
      //: slot %1 holds no weapon; its rack count went from %2 to %3
      return Say(QWL_WORDS("ChangeSummary", "changed empty slot %1, racks %2 -> %3"),
                 {Number(change.Slot), Number(change.RacksBefore), Number(change.RacksAfter)});
    case Kind::SlotOrder:
      return Say(QWL_WORDS("ChangeSummary", "the same weapons in another slot order"));
  }
  return {};
}

}  // namespace

Phrase PylonsWords(int g) {
  const loadout::PylonGroup& group = loadout::PylonGroups.at(static_cast<std::size_t>(g));
  if (group.RightPylon == 0)
    return Say(QWL_WORDS("ChangeSummary", "pylon %1"), {Number(group.LeftPylon)});
  return Say(QWL_WORDS("ChangeSummary", "pylons %1 and %2"),
             {Number(group.LeftPylon), Number(group.RightPylon)});
}

Phrase GroupWords(int g) {
  //: %1 is the group's number, %2 its pylons, as "pylons 1 and 9"
  return Say(QWL_WORDS("ChangeSummary", "group %1 (%2)"), {Number(g), Words(PylonsWords(g))});
}

Phrase ChangeLineWords(const loadout::GroupChange& change) {
  //: %1 is the group, as "group 0 (pylons 1 and 9)"; %2 what changed in it
  return Say(QWL_WORDS("ChangeSummary", "%1: %2"),
             {Words(GroupWords(change.Group)), Words(ChangeWords(change.Change))});
}

}  // namespace words
