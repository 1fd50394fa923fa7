// SPDX-License-Identifier: GPL-3.0-or-later
// The rack boxes: each change mirrors to the partner box across the aircraft and
// recounts, so the counters always describe exactly the boxes shown.
#include <QCheckBox>

#include "forms/Unit1.h"
#include "ui/CheckListBox.h"

using loadout::GroupCount;
using loadout::PylonGroups;

QCheckBox* TForm1::Box(int pylon, int position) const { return rackBoxes_[pylon][position - 1]; }

namespace {

// Applies value k to position k of the group's left pylon, then of its partner.
template <typename Apply>
void ForGroupBoxes(int g, const std::array<bool, 3>& values, Apply apply) {
  const loadout::PylonGroup& group = PylonGroups[g];
  for (int pylon : {group.LeftPylon, group.RightPylon}) {
    if (pylon == 0) continue;
    for (int position = 1; position <= group.Positions; ++position)
      apply(pylon, position, values[position - 1]);
  }
}

}  // namespace

void TForm1::EnableGroupBoxes(int g, bool e1, bool e2, bool e3) {
  ForGroupBoxes(g, {e1, e2, e3},
                [this](int pylon, int position, bool on) { Box(pylon, position)->setEnabled(on); });
}

void TForm1::CheckGroupBoxes(int g, bool c1, bool c2, bool c3) {
  ForGroupBoxes(g, {c1, c2, c3},
                [this](int pylon, int position, bool on) { Box(pylon, position)->setChecked(on); });
}

void TForm1::RecountRacks() {
  for (int g = 0; g < GroupCount; ++g) {
    const loadout::PylonGroup& group = PylonGroups[g];
    int checked = 0;
    for (int position = 1; position <= group.Positions; ++position)
      checked += Box(group.LeftPylon, position)->isChecked() ? 1 : 0;
    view_.RackCount[static_cast<std::size_t>(g)] = checked;
  }
}

void TForm1::UncheckAllBoxes() {
  for (int g = 0; g < GroupCount; ++g) CheckGroupBoxes(g, false, false, false);
}

void TForm1::ShowRacks(int id) {
  UncheckAllBoxes();
  const std::array<int, GroupCount> display = document_.Loadout().RackDisplay(id);
  for (int g = 0; g < GroupCount; ++g) {
    const int n = display[g];
    CheckGroupBoxes(g, n >= 1, n >= 2, n >= 3);
  }
}

bool TForm1::ShowsRacks(int id) const {
  const std::array<int, GroupCount> display = document_.Loadout().RackDisplay(id);
  bool shown = true;
  for (int g = 0; g < GroupCount; ++g) {
    const int n = display[g];
    ForGroupBoxes(g, {n >= 1, n >= 2, n >= 3}, [this, &shown](int pylon, int position, bool on) {
      shown = shown && Box(pylon, position)->isChecked() == on;
    });
  }
  return shown;
}

// Boxes that show the block already are left alone: redrawing them would only run their
// handlers.
void TForm1::ShowSelectedRacks() {
  const int index = CheckListBox1->ItemIndex();
  if (index < 0)
    UncheckAllBoxes();
  else if (!ShowsRacks(index + 1))
    ShowRacks(index + 1);
}

// Qt reports every change of a box's state, by the user or the program, and none when a
// box is set to the state it has, so the partner's handler stops the mirroring.
void TForm1::PylonBoxClick(int pylon, int position) {
  if (const int partner = loadout::PartnerPylon(pylon))
    Box(partner, position)->setChecked(Box(pylon, position)->isChecked());
  RecountRacks();
}
