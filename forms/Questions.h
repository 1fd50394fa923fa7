// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "loadout/LoadFile.h"

class QWidget;

// The questions the main window asks before something could be lost or replaced. Each names
// what would change, with the lines of the change behind "Show Details...".

enum class ChangesAnswer { Save, Discard, Cancel };

/** what would drop the unsaved changes: each asks its own question */
enum class PendingAction { Close, Read };

/**
 * "...Changes in 2 groups: ...\nSave them to <path>?", or "... before reading?" before Read;
 * `saved` is what the file holds, `edited` the window's
 */
ChangesAnswer AskAboutUnsavedChanges(QWidget* owner, const QString& path, PendingAction pending,
                                     const loadout::BlockSet& saved,
                                     const loadout::BlockSet& edited);

/** What another program wrote, and what Save would write over. */
struct OtherWriterChanges {
  const loadout::BlockSet* WasRead;  // what the file held at the Read or the last Save
  const loadout::BlockSet* Now;      // what it holds now; null when it could not be read
  const loadout::BlockSet* Edited;   // the window's load-out
};

/** true when the user chose to overwrite what another program wrote into `path` */
bool AskOverwriteOtherWriter(QWidget* owner, const QString& path,
                             const OtherWriterChanges& changes);

/** true when the user chose to replace the window's load-out with the original at `path` */
bool AskRestoreOriginal(QWidget* owner, const QString& path, const loadout::BlockSet& edited,
                        const loadout::BlockSet& original);

/** that the window's load-out is the original at `path` already */
void TellNothingToRestore(QWidget* owner, const QString& path);

/** An id that no catalogue weapon has, where a load-out lists it. */
struct UnknownId {
  int Id;
  int Line;
};

/**
 * true when the user chose to take ids that no weapon has into the groups; `file` is where the
 * load-out came from, shown as it is shown, or empty for the clipboard. No is the default.
 */
bool AskTakeUnknownIds(QWidget* owner, const QString& file, const std::vector<UnknownId>& ids);
