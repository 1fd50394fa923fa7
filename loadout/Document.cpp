// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/Document.h"

#include <utility>

#include "loadout/SafeSave.h"

namespace loadout {

namespace {

// A write that was not undone may have left some of our blocks in the file; knowing them keeps
// the next save from taking them for another program's. One that was undone left the file as
// it was known.
bool MayHaveWritten(FileStatus status) {
  return status == FileStatus::IoError || status == FileStatus::PartlyWritten ||
         status == FileStatus::ChangedDuringSave;
}

FileResult NothingRead() { return {FileStatus::NotRead, "nothing has been read"}; }

}  // namespace

FileResult Document::Read() {
  BlockSet read{};
  if (FileResult result = ReadLoadout(fileName_, read); !result.Ok()) return result;
  loadout_.Blocks = saved_ = onDisk_ = read;
  readFrom_ = fileName_;
  history_.Clear();
  return {};
}

FileResult Document::Save() {
  if (!readFrom_) return NothingRead();
  return AfterSave(SaveLoadout(*readFrom_, loadout_.Blocks, onDisk_));
}

FileResult Document::Overwrite() {
  if (!readFrom_) return NothingRead();
  return AfterSave(OverwriteLoadout(*readFrom_, loadout_.Blocks));
}

FileResult Document::ConfirmSaved() {
  if (!readFrom_) return NothingRead();
  return ConfirmLoadout(*readFrom_, onDisk_);
}

FileResult Document::AfterSave(FileResult result) {
  if (result.Ok())
    saved_ = onDisk_ = loadout_.Blocks;
  else if (MayHaveWritten(result.Status))
    static_cast<void>(ReadLoadout(*readFrom_, onDisk_));
  return result;
}

AddOutcome Document::AddWeapon(int g, int id) {
  const BlockSet before = loadout_.Blocks;
  const AddOutcome outcome = loadout_.AddWeapon(g, id);
  Record(StepName("Add weapon"), before);
  return outcome;
}

bool Document::RemoveWeapon(int g, int id) {
  const BlockSet before = loadout_.Blocks;
  const bool removed = loadout_.RemoveWeapon(g, id);
  Record(StepName("Remove weapon"), before);
  return removed;
}

bool Document::SetRacks(int g, int id, int n) {
  const BlockSet before = loadout_.Blocks;
  const bool set = loadout_.SetRacks(g, id, n);
  Record(StepName("Update racks"), before);
  return set;
}

bool Document::ReplaceGroup(int g, const TPylonBlock& block) {
  if (g < 0 || g >= GroupCount) return false;
  const BlockSet before = loadout_.Blocks;
  loadout_.Blocks[static_cast<std::size_t>(g)] = block;
  Record(StepName("Replace group"), before);
  return true;
}

bool Document::Undo() {
  if (!history_.CanUndo()) return false;
  loadout_.Blocks = history_.Undo();
  return true;
}

bool Document::Redo() {
  if (!history_.CanRedo()) return false;
  loadout_.Blocks = history_.Redo();
  return true;
}

void Document::Record(std::string label, const BlockSet& before) {
  history_.Record(std::move(label), before, loadout_.Blocks);
}

}  // namespace loadout
