// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "loadout/LoadFile.h"

namespace loadout {

/**
 * A step's name as the windows show it after "Undo" and "Redo". Marked so, the translation
 * tools find it; the windows show it in the user's language (its context: loadout::Document).
 */
constexpr const char* StepName(const char* name) { return name; }

/**
 * The undo history of the five blocks: each step holds the blocks before and after one edit,
 * with a label that names the edit. Undoing steps back; a new step drops whatever was undone.
 */
class History {
 public:
  /** one step; a change that leaves the blocks as they were is no step */
  void Record(std::string label, const BlockSet& before, const BlockSet& after);
  void Clear();

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  /** the label of the step Undo would take back, or empty */
  std::string UndoLabel() const;
  /** the label of the step Redo would take again, or empty */
  std::string RedoLabel() const;

  /** the blocks before the step taken back; call only when CanUndo */
  const BlockSet& Undo();
  /** the blocks after the step taken again; call only when CanRedo */
  const BlockSet& Redo();

 private:
  struct Step {
    std::string Label;
    BlockSet Before;
    BlockSet After;
  };

  std::vector<Step> steps_;
  std::size_t done_ = 0;  // steps_[0, done_) are in effect
};

}  // namespace loadout
