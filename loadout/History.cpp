// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/History.h"

namespace loadout {

void History::Record(StepKind kind, const BlockSet& before, const BlockSet& after) {
  // An edit that changes nothing leaves both the steps and the redo tail untouched.
  if (before == after) return;
  // Cutting back to done_ drops every undone step, so a new edit ends Redo.
  steps_.resize(done_);
  steps_.push_back({kind, before, after});
  done_ = steps_.size();
}

void History::Clear() {
  steps_.clear();
  done_ = 0;
}

std::optional<StepKind> History::UndoStep() const {
  if (!CanUndo()) return std::nullopt;
  return steps_[done_ - 1].Kind;
}

std::optional<StepKind> History::RedoStep() const {
  if (!CanRedo()) return std::nullopt;
  return steps_[done_].Kind;
}

// With done_ 2, this returns steps_[1].Before and leaves done_ at 1.
const BlockSet& History::Undo() { return steps_[--done_].Before; }

// Returns steps_[done_].After, then moves done_ past that step.
const BlockSet& History::Redo() { return steps_[done_++].After; }

}  // namespace loadout
