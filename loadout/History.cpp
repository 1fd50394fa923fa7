// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/History.h"

#include <utility>

namespace loadout {

void History::Record(std::string label, const BlockSet& before, const BlockSet& after) {
  if (before == after) return;
  steps_.resize(done_);
  steps_.push_back({std::move(label), before, after});
  done_ = steps_.size();
}

void History::Clear() {
  steps_.clear();
  done_ = 0;
}

std::string History::UndoLabel() const { return CanUndo() ? steps_[done_ - 1].Label : ""; }

std::string History::RedoLabel() const { return CanRedo() ? steps_[done_].Label : ""; }

const BlockSet& History::Undo() { return steps_[--done_].Before; }

const BlockSet& History::Redo() { return steps_[done_++].After; }

}  // namespace loadout
