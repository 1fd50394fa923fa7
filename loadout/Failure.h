// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace loadout {

/**
 * the step of a read, a save or an export that failed: a call of the system, or one of the
 * core's own steps made of several; None when nothing did
 */
enum class FailedStep {
  None,
  Open,
  Examine,
  Read,
  Lock,
  Write,
  Sync,
  Close,
  Create,       // a new file, as a temporary or a copy
  Link,         // a new name for a file made without one
  Rename,       // a temporary's name given over the target's
  Remove,       // a name taken away
  Resolve,      // the real path a name leads to
  Permissions,  // a copy given its original's permissions or group
  BackupCopy,   // the copy of the original, FILE.bak
  FolderSync,   // making a new name in the folder durable
  Replace,      // the whole of a text file, by a temporary renamed over it
};

/** why it failed, where the kind of failure alone does not tell */
enum class FailureCause {
  None,         // nothing failed, or the kind of failure says it all
  System,       // the system said no: the error number tells why
  NotRegular,   // a folder, pipe, device or socket where a regular file must be
  SizeChanged,  // the file's size changed while it was copied or saved
  ShortWrite,   // the file took fewer bytes than it was given
  EndedEarly,   // the file ended before all blocks were read
  TooLarge,     // more than the most a load-out may hold
};

}  // namespace loadout
