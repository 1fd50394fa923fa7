// SPDX-License-Identifier: GPL-3.0-or-later
// Pylon selection and the weapon list: a label chooses the group the list edits; a click
// in the list adds or removes the clicked weapon and shows where it is loaded.
#include "forms/ControlNames.h"
#include "forms/Notices.h"
#include "forms/Unit1.h"
#include "ui/CheckListBox.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"

namespace {
constexpr int MaxWeaponsPerGroup = loadout::SlotCount;
}

void TForm1::SelectGroup(int g) {
  for (int other = 0; other < loadout::GroupCount; ++other) {
    const bool on = other == g;
    EnableGroupBoxes(other, on, on, on);
  }
  FillWeaponList(document_.Loadout().GroupMarks(g));
  view_.CurrentGroup = g;
  view_.GroupChosen = true;
  NameWeaponList();
  // A screen reader hears the group's pylon numbers as checked.
  for (int pylon = 1; pylon <= 9; ++pylon)
    findChild<ui::Label*>(PylonLabelName(pylon), Qt::FindDirectChildrenOnly)
        ->SetChecked(pylon == loadout::PylonGroups[g].LeftPylon ||
                     pylon == loadout::PylonGroups[g].RightPylon);
}

// Marks set here run no handler, so each entry can take its final state at once.
void TForm1::FillWeaponList(const std::bitset<loadout::WeaponCount>& marks) {
  for (int index = 0; index < loadout::WeaponCount; ++index)
    CheckListBox1->SetChecked(index, marks[index]);
}

int TForm1::CountCheckedEntries() const {
  int checked = 0;
  for (int index = 0; index < loadout::WeaponCount; ++index)
    checked += CheckListBox1->Checked(index) ? 1 : 0;
  return checked;
}

// The entry is unchecked before the box opens, so the list already shows what the box says.
void TForm1::RefuseWeapon(int index) {
  CheckListBox1->SetChecked(index, false);
  ui::ShowMessageBox(tr("You canot assign moer than 32 weapons pre pylon !"), tr("Error"));
}

void TForm1::CheckListBox1Click() {
  const int index = CheckListBox1->ItemIndex();
  if (index < 0) return;
  Label10->setText(QString::fromStdString(loadout::WeaponText(index)));
  Label10->adjustSize();
  view_.CheckedCount = CountCheckedEntries();
  const bool checked = CheckListBox1->Checked(index);
  if (checked && view_.CheckedCount > MaxWeaponsPerGroup) {
    RefuseWeapon(index);
    return;
  }

  // The boxes show where the weapon is loaded, and once the document has the edit, where it is
  // loaded now.
  const int id = index + 1;
  const int g = view_.CurrentGroup;
  ShowRacks(id);
  // No edit goes untold: a click that changed the group says how.
  if (!checked) {
    if (document_.RemoveWeapon(g, id)) Tell(Notices::Removed(index, g));
    return;
  }
  // Marks can differ from the block (after Read, or with slots the list cannot show), so a
  // group may be full although fewer than 32 entries are checked.
  const loadout::AddOutcome added = document_.AddWeapon(g, id);
  if (added == loadout::AddOutcome::GroupFull) {
    RefuseWeapon(index);
    return;
  }
  if (added == loadout::AddOutcome::Added) {
    const std::optional<int> slot = document_.Loadout().FindSlot(g, id);
    Tell(Notices::Added(index, g, document_.Blocks()[std::size_t(g)].Racks[std::size_t(*slot)]));
  }
}

// Set before the focus comes to the list, so that a screen reader reads the new name there;
// set again after every change, so that it never tells an old count.
void TForm1::NameWeaponList() {
  QString name = tr("Weapons");
  if (view_.GroupChosen) {
    const loadout::PylonGroup& group = loadout::PylonGroups[view_.CurrentGroup];
    const int count = int(document_.Loadout().GroupMarks(view_.CurrentGroup).count());
    if (group.RightPylon == 0)
      name = count == 1 ? tr("Pylon %1: 1 weapon").arg(group.LeftPylon)
                        : tr("Pylon %1: %n weapons", nullptr, count).arg(group.LeftPylon);
    else
      name = count == 1
                 ? tr("Pylons %1 and %2: 1 weapon").arg(group.LeftPylon).arg(group.RightPylon)
                 : tr("Pylons %1 and %2: %n weapons", nullptr, count)
                       .arg(group.LeftPylon)
                       .arg(group.RightPylon);
  }
  if (CheckListBox1->accessibleName() != name) CheckListBox1->setAccessibleName(name);
}
