// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include "loadout/History.h"

namespace loadout {

/** What one change of a document was, for whoever shows the document. */
struct DocumentChange {
  enum class Kind {
    FileChosen,  // the file that Read reads next
    Read,        // all five blocks from the file: a new start, no history
    Saved,       // what is known of the file, after a save that went as far as the file
    Edited,      // the blocks, by one edit (which may have changed no byte)
    Undone,      // the blocks, one step back
    Redone,      // the blocks, one step forward again
  };
  Kind What;
  std::optional<StepKind> Edit;  // which edit, for Edited
};

/** Told after each change of a document's blocks, its history or what it knows of its file. */
using DocumentWatcher = std::function<void(const DocumentChange&)>;

}  // namespace loadout
