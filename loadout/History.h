// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "loadout/LoadFile.h"

namespace loadout {

/** Which edit a step of the history was; the windows name it after "Undo" and "Redo". */
enum class StepKind {
  AddWeapon,
  RemoveWeapon,
  UpdateRacks,
  ReplaceGroup,
  ImportLoadout,
  RestoreOriginal
};

/**
 * The undo history of the five blocks: each step holds the blocks before and after one edit,
 * and which edit it was. Undoing steps back; a new step drops whatever was undone.
 */
class History {
 public:
  /** one step; a change that leaves the blocks as they were is no step */
  void Record(StepKind kind, const BlockSet& before, const BlockSet& after);
  void Clear();

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  /** the step Undo would take back, if any */
  std::optional<StepKind> UndoStep() const;
  /** the step Redo would take again, if any */
  std::optional<StepKind> RedoStep() const;

  /** the blocks before the step taken back; call only when CanUndo */
  const BlockSet& Undo();
  /** the blocks after the step taken again; call only when CanRedo */
  const BlockSet& Redo();

 private:
  struct Step {
    StepKind Kind;
    BlockSet Before;
    BlockSet After;
  };

  std::vector<Step> steps_;
  std::size_t done_ = 0;  // steps_[0, done_) are in effect
};

}  // namespace loadout
