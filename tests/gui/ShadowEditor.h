// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "loadout/LoadFile.h"

namespace testsupport {

/**
 * What the editor should hold and show after each user action, worked out here on its own
 * from the editing rules and not with the editor's model, so that a walk comparing the two
 * catches wrong writes and not only crashes. Knows the blocks in memory and in the file, the
 * list's marks and selection, the rack boxes' checked and enabled states, and its own history
 * of changes to the blocks for undo and redo.
 */
class ShadowEditor {
 public:
  static constexpr int Entries = 203;
  static constexpr int MarkLimit = 32;

  enum class ListClick { Added, Removed, NoChange, RefusedAtLimit, RefusedFull };

  /** files holding these blocks, as after start-up and a successful Read of the first */
  explicit ShadowEditor(std::vector<loadout::BlockSet> files);

  // The user's actions.
  void ClickPylonLabel(int pylon);
  /** a click on entry `index`, on its mark (which toggles it) or on its text */
  ListClick ClickEntry(int index, bool onMark);
  /** a click on the selected entry's mark; the list must have a selected entry */
  ListClick PressSpace() { return ClickEntry(selected_, true); }
  void ClickBox(int pylon, int position);
  void ClickUpdate();
  /** Open in the file dialog: file `which` is chosen; Cancel changes nothing */
  void ChooseFile(int which) { chosen_ = which; }
  /** false when refused: nothing was read from the chosen file */
  bool ClickSave();
  /** the Save of a question: into the file the blocks were read from, whichever is chosen */
  void SaveToReadFile() { files_[readFrom_] = saved_ = memory_; }
  /** Read of the chosen file starts a new history */
  void ClickRead();
  /** Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y); false when there was no step to undo or redo */
  bool Undo();
  bool Redo();
  /** the blocks differ from those last read or saved */
  bool Unsaved() const { return memory_ != saved_; }

  const loadout::BlockSet& Memory() const { return memory_; }
  const loadout::BlockSet& File(int which) const { return files_[std::size_t(which)]; }
  int FileCount() const { return int(files_.size()); }
  int Chosen() const { return chosen_; }
  /** the file the blocks were last read from */
  int ReadFrom() const { return readFrom_; }
  const std::bitset<Entries>& Marks() const { return marks_; }
  int Selected() const { return selected_; }
  int CurrentGroup() const { return current_; }
  int CheckedCount() const { return checkedCount_; }
  int RackCount(int g) const;
  bool BoxChecked(int pylon, int position) const;
  bool BoxEnabled(int pylon, int position) const;

  /** the pylons' groups, positions and partners, as the window lays them out */
  static int GroupOf(int pylon) { return pylon <= 5 ? pylon - 1 : 9 - pylon; }
  static int Positions(int pylon) { return pylon == 1 || pylon == 5 || pylon == 9 ? 1 : 3; }

 private:
  std::optional<int> FirstSlot(int g, int id) const;
  void ShowRacks(int id);
  void ShowSelected();
  void LoadMarks(int g);
  /** one step of the history when the blocks differ from `before` */
  void Record(const loadout::BlockSet& before);
  /** after a step: the current group's marks and the selected weapon's racks */
  void ShowBlocks();

  loadout::BlockSet memory_;
  std::vector<loadout::BlockSet> files_;
  int chosen_ = 0;
  int readFrom_ = 0;
  loadout::BlockSet saved_;
  std::vector<loadout::BlockSet> undo_;
  std::vector<loadout::BlockSet> redo_;
  std::bitset<Entries> marks_;
  int selected_ = -1;
  int current_ = 0;
  int checkedCount_ = 0;
  int enabledGroup_ = -1;  // none until the first pylon-number click
  std::array<std::array<bool, 3>, loadout::GroupCount> boxes_{};
};

}  // namespace testsupport
