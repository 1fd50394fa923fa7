// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/ShadowEditor.h"

#include <utility>

namespace testsupport {

namespace {

// Groups 0 and 4 have one box per pylon, the others three.
bool SingleBox(int g) { return g == 0 || g == 4; }
int GroupPositions(int g) { return SingleBox(g) ? 1 : 3; }

}  // namespace

// memory_ is declared before files_, so it copies files.front() before files is moved into files_;
// saved_, declared after both, then copies memory_. The list must hold at least one file.
ShadowEditor::ShadowEditor(std::vector<loadout::BlockSet> files)
    : memory_(files.front()), files_(std::move(files)), saved_(memory_) {}

// Pylons sharing a group share its boxes: pylon 7 gives group 9 - 7 = 2, the same as pylon 3, so
// both enable and show group 2.
void ShadowEditor::ClickPylonLabel(int pylon) {
  const int g = GroupOf(pylon);
  enabledGroup_ = g;
  current_ = g;
  LoadMarks(g);
}

// Only ids 1 to Entries set a mark, at bit id - 1: an empty slot (0) sets none, and id 4 sets bit
// 3.
void ShadowEditor::LoadMarks(int g) {
  marks_.reset();
  for (const std::int16_t id : memory_[g].WeaponId)
    if (id >= 1 && id <= Entries) marks_.set(id - 1);
}

// Refused when the dialog's chosen file is not the one last read, and then nothing is written.
bool ShadowEditor::ClickSave() {
  if (chosen_ != readFrom_) return false;
  SaveToReadFile();
  return true;
}

// memory_ and saved_ both take the file, so Unsaved() is false right after; the old history is
// dropped.
void ShadowEditor::ClickRead() {
  readFrom_ = chosen_;
  memory_ = saved_ = files_[std::size_t(chosen_)];
  undo_.clear();
  redo_.clear();
  ShowSelected();
}

// An action that left the blocks as they were adds no step and keeps the redo list.
void ShadowEditor::Record(const loadout::BlockSet& before) {
  if (memory_ == before) return;
  undo_.push_back(before);
  redo_.clear();
}

// The blocks undone go onto redo, so Redo brings them back; Redo does the same in reverse.
bool ShadowEditor::Undo() {
  if (undo_.empty()) return false;
  redo_.push_back(memory_);
  memory_ = undo_.back();
  undo_.pop_back();
  ShowBlocks();
  return true;
}

bool ShadowEditor::Redo() {
  if (redo_.empty()) return false;
  undo_.push_back(memory_);
  memory_ = redo_.back();
  redo_.pop_back();
  ShowBlocks();
  return true;
}

void ShadowEditor::ShowBlocks() {
  LoadMarks(current_);
  if (selected_ >= 0) ShowRacks(selected_ + 1);
}

// The mark toggles before the limit check: with 32 marked, a 33rd gives a count of 33 and is
// unmarked again. A newly checked weapon goes into the first empty slot with 3 racks, unless the
// group already holds it (NoChange) or has no empty slot (RefusedFull). Unchecking empties every
// slot that holds it.
ShadowEditor::ListClick ShadowEditor::ClickEntry(int index, bool onMark) {
  if (onMark) marks_.flip(index);
  selected_ = index;
  checkedCount_ = int(marks_.count());
  const bool checked = marks_[index];
  if (checked && checkedCount_ > MarkLimit) {
    marks_.reset(index);
    return ListClick::RefusedAtLimit;
  }

  const int id = index + 1;
  const loadout::BlockSet before = memory_;
  loadout::TPylonBlock& block = memory_[current_];
  ListClick outcome = ListClick::NoChange;
  if (checked && !FirstSlot(current_, id)) {
    const std::optional<int> free = FirstSlot(current_, 0);
    if (!free) {
      ShowRacks(id);
      marks_.reset(index);
      return ListClick::RefusedFull;
    }
    block.WeaponId[*free] = std::int16_t(id);
    block.Racks[*free] = 3;
    outcome = ListClick::Added;
  } else if (!checked) {
    // A weapon can fill several slots, so the search repeats until none holds it.
    while (const std::optional<int> slot = FirstSlot(current_, id)) {
      block.WeaponId[*slot] = 0;
      block.Racks[*slot] = 0;
      outcome = ListClick::Removed;
    }
  }
  ShowRacks(id);
  Record(before);
  return outcome;
}

// Positions count from 1; only the group last chosen by a pylon label takes the click.
void ShadowEditor::ClickBox(int pylon, int position) {
  const int g = GroupOf(pylon);
  if (g != enabledGroup_) return;  // a disabled box takes no click
  boxes_[g][position - 1] = !boxes_[g][position - 1];
}

// Writes the count of checked boxes into the first slot holding the selected weapon; with no such
// slot the blocks stay as they were and Record adds no step.
void ShadowEditor::ClickUpdate() {
  if (selected_ < 0) return;
  const loadout::BlockSet before = memory_;
  if (const std::optional<int> slot = FirstSlot(current_, selected_ + 1))
    memory_[current_].Racks[*slot] = std::uint8_t(RackCount(current_));
  Record(before);
  ShowSelected();
}

// After Read and Update the boxes show the block, as a click on the selected weapon does.
void ShadowEditor::ShowSelected() {
  if (selected_ >= 0)
    ShowRacks(selected_ + 1);
  else
    boxes_ = {};
}

// Only the group's own boxes count: for groups 0 and 4 just box 1.
int ShadowEditor::RackCount(int g) const {
  int count = 0;
  for (int k = 0; k < GroupPositions(g); ++k) count += boxes_[g][k] ? 1 : 0;
  return count;
}

bool ShadowEditor::BoxChecked(int pylon, int position) const {
  return boxes_[GroupOf(pylon)][position - 1];
}

bool ShadowEditor::BoxEnabled(int pylon, int /*position*/) const {
  return GroupOf(pylon) == enabledGroup_;
}

// With id 0 this finds the first empty slot.
std::optional<int> ShadowEditor::FirstSlot(int g, int id) const {
  for (int k = 0; k < loadout::SlotCount; ++k)
    if (memory_[g].WeaponId[k] == id) return k;
  return std::nullopt;
}

// One box shows that any slot holds the weapon; three boxes show the rack count of the
// last slot holding it with a count of 1 to 3.
void ShadowEditor::ShowRacks(int id) {
  // Every group's boxes are redrawn for the weapon. A three-box group whose last matching slot has
  // 2 racks shows {true, true, false}; a count of 0 or above 3 keeps what an earlier slot set.
  for (int g = 0; g < loadout::GroupCount; ++g) {
    int shown = 0;
    for (int k = 0; k < loadout::SlotCount; ++k) {
      if (memory_[g].WeaponId[k] != id) continue;
      const int racks = memory_[g].Racks[k];
      if (SingleBox(g))
        shown = 1;
      else if (racks >= 1 && racks <= 3)
        shown = racks;
    }
    boxes_[g] = {shown >= 1, shown >= 2, shown >= 3};
  }
}

}  // namespace testsupport
