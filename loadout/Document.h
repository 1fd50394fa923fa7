// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "loadout/DocumentChange.h"
#include "loadout/GroupLoadout.h"
#include "loadout/History.h"
#include "loadout/LoadFile.h"
#include "loadout/LoadFileHandle.h"
#include "loadout/Loadout.h"
#include "loadout/SaveResult.h"

namespace loadout {

/**
 * What is being edited: the five blocks, the file chosen for them and the file they were read
 * from, what that file is known to hold, and the history of changes. Every change of the
 * blocks goes through here, whoever asks for it (the window, the command line), so each is
 * one step that can be undone and counts as unsaved until saved. Its one watcher hears of
 * every change, whoever made it, so what shows the document never goes stale.
 */
class Document {
 public:
  /** `watcher` is told after each change from now on, in place of any watcher before */
  void Watch(DocumentWatcher watcher) { watcher_ = std::move(watcher); }

  /** the file that Read reads from next; the blocks and their file stay as they are */
  void ChooseFile(const std::string& path);
  /** the chosen file's path, possibly empty */
  const std::string& FileName() const { return fileName_; }
  /** the file the blocks were last read from, if any: where Save writes */
  const std::optional<std::string>& ReadFrom() const { return readFrom_; }
  /**
   * true when the blocks were read from the chosen file, by whatever name it was chosen, so
   * Save writes where they came from
   */
  bool MaySave() const;

  /** what Read does with a file that can be read but not opened for writing */
  enum class ReadOnlyFiles {
    Refused,  // as Save would refuse it: ReadOnly, or why it cannot be opened
    Opened,   // read to be looked at and edited; ReadOnly() then says so
  };
  /** All five blocks from the chosen file, or nothing changes. A new start: saved, no history. */
  FileResult Read(ReadOnlyFiles readOnlyFiles = ReadOnlyFiles::Refused);
  /** the blocks came from a file that could not be opened for writing when it was read; a
   * save tries it all the same (it may have been made writable since) and ends this */
  bool ReadOnly() const { return readFrom_ && readOnly_; }
  /**
   * Writes the blocks into the file they were read from. Ok once the disk has them;
   * ChangedOnDisk, with nothing written, when another program has written the load-out since
   * it was read or saved, or put another file in its place (Overwrite then replaces it);
   * otherwise why it failed, and what the file may hold. NotRead before the first Read. While
   * it waits for another save's lock, `whileWaiting` runs between tries.
   */
  SaveResult Save(const LockWaiting& whileWaiting = {});
  /**
   * Save over another program's load-out: when `seen` is given (the blocks the user was shown
   * the file holds), only while the file still holds them; else ChangedOnDisk again.
   */
  SaveResult Overwrite(const std::optional<BlockSet>& seen = std::nullopt,
                       const LockWaiting& whileWaiting = {});
  /**
   * With nothing unsaved: makes sure the disk has what the file is known to hold, since a
   * failed save may have left it in the cache only; the blocks go again, unchanged
   * (ConfirmLoadout). ChangedOnDisk when another program has written the load-out since.
   */
  SaveResult ConfirmSaved();

  const TLoadout& Loadout() const { return loadout_; }
  const BlockSet& Blocks() const { return loadout_.Blocks; }
  /** what the file is known to hold: what any unsaved change is against */
  const BlockSet& SavedBlocks() const { return onDisk_; }
  /** what the file read from is known to hold: another program's changes are against these */
  const BlockSet& KnownOnDisk() const { return onDisk_; }
  /** the blocks the file read from holds now, read without writing; NotRead before a Read */
  FileResult ReadFileNow(BlockSet& blocks) const;

  /** the original kept beside the file read from (FILE.bak), whether it exists or not */
  std::optional<std::string> OriginalPath() const;
  /**
   * The five blocks of the original. Only a regular file counts, as for the backup itself: a
   * symbolic link or anything else is CannotOpen, as is a missing one; NotRead before a Read.
   */
  FileResult ReadOriginal(BlockSet& blocks) const;

  // The edits; each that changes a byte is one step of the history.
  AddOutcome AddWeapon(int g, int id);
  bool RemoveWeapon(int g, int id);
  bool SetRacks(int g, int id, int n);
  /** the whole block of group g (0..4) replaced; false for another group */
  bool ReplaceGroup(int g, const TPylonBlock& block);
  /** each group a load-out names replaces its block whole, all in one step; false when that
   * changed no byte */
  bool ImportGroups(const std::vector<GroupLoadout>& groups);
  /** Restore original: all five blocks replaced by the original's (ReadOriginal), one step */
  void RestoreOriginal(const BlockSet& original);

  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  /** what Undo would take back, if anything */
  std::optional<StepKind> UndoStep() const { return history_.UndoStep(); }
  /** what Redo would take again, if anything */
  std::optional<StepKind> RedoStep() const { return history_.RedoStep(); }
  /** false when there is nothing to undo */
  bool Undo();
  /** false when there is nothing to redo */
  bool Redo();

  /**
   * true when the blocks differ from what the file holds, or what it holds is not known to be
   * on disk: after a save that may have written, until a save completes. A save refused before
   * it wrote (FileNow::AsBefore) leaves this as it was. False before the first Read: there is
   * nothing to lose yet.
   */
  bool HasUnsavedChanges() const { return DiffersFromFile() || FileStateUnknown(); }
  /** the blocks differ from what the file is known to hold */
  bool DiffersFromFile() const { return readFrom_ && loadout_.Blocks != onDisk_; }
  /** what the file holds may not be on disk: a save that may have written did not complete */
  bool FileStateUnknown() const { return readFrom_ && !settled_; }

 private:
  void Record(StepKind kind, const BlockSet& before);
  /** what a save leaves known of the file */
  SaveResult AfterSave(SaveResult result);
  void Tell(DocumentChange::Kind what, std::optional<StepKind> edit = std::nullopt) const;

  TLoadout loadout_;
  std::string fileName_;
  std::optional<std::string> readFrom_;
  std::optional<FileIdentity> identity_;  // the file readFrom_ led to when read or saved
  BlockSet onDisk_{};      // what readFrom_ is known to hold: others there mean another writer
  bool settled_ = false;   // no save that may have written failed since onDisk_ was on disk
  bool readOnly_ = false;  // readFrom_ could be opened for reading only
  History history_;
  DocumentWatcher watcher_;
};

}  // namespace loadout
