// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/Document.h"

#include <utility>

#include "loadout/Backup.h"
#include "loadout/SafeSave.h"

namespace loadout {

namespace {

FileResult NotReadYet() { return {FileStatus::NotRead}; }

SaveResult NothingRead() { return SaveResult::Nothing(NotReadYet()); }

}  // namespace

void Document::ChooseFile(const std::string& path) {
  fileName_ = path;
  Tell(DocumentChange::Kind::FileChosen);
}

bool Document::MaySave() const {
  if (!readFrom_) return false;
  if (*readFrom_ == fileName_) return true;
  const std::optional<FileIdentity> chosen = IdentityOf(fileName_);
  return chosen && identity_ && *chosen == *identity_;
}

// A file that can be read but not opened for writing (mode 0444, a read-only medium) may be
// read all the same, to be looked at and edited; its save then says why it cannot write.
// Every other failure (too short, text, not a regular file) stands as the writable open gave it.
FileResult Document::Read(ReadOnlyFiles readOnlyFiles) {
  BlockSet read{};
  FileIdentity identity;
  bool readOnly = false;
  if (FileResult result = ReadLoadout(fileName_, read, &identity); !result.Ok()) {
    if (readOnlyFiles == ReadOnlyFiles::Refused ||
        (result.Status != FileStatus::ReadOnly && result.Status != FileStatus::CannotOpen))
      return result;
    if (!ViewLoadout(fileName_, read, &identity).Ok()) return result;
    readOnly = true;
  }
  loadout_.Blocks = onDisk_ = read;
  readFrom_ = fileName_;
  identity_ = identity;
  readOnly_ = readOnly;
  settled_ = true;
  history_.Clear();
  Tell(DocumentChange::Kind::Read);
  return {};
}

SaveResult Document::Save(const LockWaiting& whileWaiting) {
  if (!readFrom_) return NothingRead();
  return AfterSave(SaveLoadout(*readFrom_, loadout_.Blocks, onDisk_, identity_, whileWaiting));
}

SaveResult Document::Overwrite(const std::optional<BlockSet>& seen,
                               const LockWaiting& whileWaiting) {
  if (!readFrom_) return NothingRead();
  return AfterSave(OverwriteLoadout(*readFrom_, loadout_.Blocks, seen, whileWaiting));
}

SaveResult Document::ConfirmSaved() {
  if (!readFrom_) return NothingRead();
  return AfterSave(ConfirmLoadout(*readFrom_, onDisk_, identity_));
}

// The result says what the file holds: the disk has the blocks after a save that failed only
// in a step after its sync, as after one that succeeded. A save that wrote nothing, or put back all
// it wrote and synced that, leaves the file as it was known; one that may have written leaves it
// unsettled, whatever it holds, until a save completes. The watcher hears of every save that
// reached the file, whatever it left: a refused one too may change what is shown of it.
SaveResult Document::AfterSave(SaveResult result) {
  if (result.Ok() || result.File == FileNow::SavedOnDisk) {
    readOnly_ = false;
    onDisk_ = loadout_.Blocks;
    if (result.Identity) identity_ = result.Identity;
    settled_ = true;
  } else if (result.File != FileNow::AsBefore) {
    settled_ = false;
    if (result.File == FileNow::Unsure && result.Holds) onDisk_ = *result.Holds;
  }
  Tell(DocumentChange::Kind::Saved);
  return result;
}

FileResult Document::ReadFileNow(BlockSet& blocks) const {
  if (!readFrom_) return NotReadYet();
  return ViewLoadout(*readFrom_, blocks);
}

std::optional<std::string> Document::OriginalPath() const {
  if (!readFrom_) return std::nullopt;
  return BackupPath(*readFrom_);
}

FileResult Document::ReadOriginal(BlockSet& blocks) const {
  const std::optional<std::string> path = OriginalPath();
  if (!path) return NotReadYet();
  // Opened as the save looks at it: not through a link, and only a load data file.
  LoadFileHandle original;
  if (FileResult opened =
          original.Open(*path, LoadFileHandle::Access::ReadOnly, Links::DoNotFollow);
      !opened.Ok())
    return opened;
  return original.ReadBlocks(blocks);
}

AddOutcome Document::AddWeapon(int g, int id) {
  const BlockSet before = loadout_.Blocks;
  const AddOutcome outcome = loadout_.AddWeapon(g, id);
  Record(StepKind::AddWeapon, before);
  return outcome;
}

bool Document::RemoveWeapon(int g, int id) {
  const BlockSet before = loadout_.Blocks;
  const bool removed = loadout_.RemoveWeapon(g, id);
  Record(StepKind::RemoveWeapon, before);
  return removed;
}

bool Document::SetRacks(int g, int id, int n) {
  const BlockSet before = loadout_.Blocks;
  const bool set = loadout_.SetRacks(g, id, n);
  Record(StepKind::UpdateRacks, before);
  return set;
}

bool Document::ReplaceGroup(int g, const TPylonBlock& block) {
  if (g < 0 || g >= GroupCount) return false;
  const BlockSet before = loadout_.Blocks;
  loadout_.Blocks[static_cast<std::size_t>(g)] = block;
  Record(StepKind::ReplaceGroup, before);
  return true;
}

bool Document::ImportGroups(const std::vector<GroupLoadout>& groups) {
  const BlockSet before = loadout_.Blocks;
  loadout_.Blocks = ApplyGroups(before, groups);
  Record(StepKind::ImportLoadout, before);
  return loadout_.Blocks != before;
}

void Document::RestoreOriginal(const BlockSet& original) {
  const BlockSet before = loadout_.Blocks;
  loadout_.Blocks = original;
  Record(StepKind::RestoreOriginal, before);
}

bool Document::Undo() {
  if (!history_.CanUndo()) return false;
  loadout_.Blocks = history_.Undo();
  Tell(DocumentChange::Kind::Undone);
  return true;
}

bool Document::Redo() {
  if (!history_.CanRedo()) return false;
  loadout_.Blocks = history_.Redo();
  Tell(DocumentChange::Kind::Redone);
  return true;
}

// Every edit is told, the one that changed no byte too: the controls that started it may show
// something the blocks do not hold.
void Document::Record(StepKind kind, const BlockSet& before) {
  history_.Record(kind, before, loadout_.Blocks);
  Tell(DocumentChange::Kind::Edited, kind);
}

void Document::Tell(DocumentChange::Kind what, std::optional<StepKind> edit) const {
  if (watcher_) watcher_({what, edit});
}

}  // namespace loadout
