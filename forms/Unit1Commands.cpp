// SPDX-License-Identifier: GPL-3.0-or-later
// Read, Update and Save: the only places where the blocks meet the file.
#include "forms/FileTexts.h"
#include "forms/Notices.h"
#include "forms/Shown.h"
#include "forms/Unit1.h"
#include "ui/CheckListBox.h"
#include "ui/MessageBox.h"
#include "ui/NativePath.h"

namespace {

QString ReadFailureText(const QString& path, const loadout::FileResult& result) {
  QString text =
      TForm1::tr("Error reading file quorix4.wld\nSelect quorix4.wld and click Read button");
  // A file that could not be opened keeps the classic two lines; any other refusal says why.
  if (result.Status != loadout::FileStatus::CannotOpen)
    text += "\n" + FailureReason(path, result.Status, result.Detail);
  return text;
}

// After a failed Read of another file the window still shows the load-out read before; the
// refusal names where that came from and the way back to it.
QString SaveRefusalText(const QString& path, const std::optional<std::string>& readFrom) {
  if (!readFrom)
    return TForm1::tr("Nothing has been read from %1\nClick Read before Save").arg(Shown(path));
  return TForm1::tr(
             "Nothing has been read from %1\nThe load-out shown was read from %2: to save "
             "it there, choose that file again with Open… (Ctrl+O), then click Save")
      .arg(Shown(path), Shown(FromNativePath(*readFrom)));
}

}  // namespace

void TForm1::Button1Click() {
  if (MayDiscardChanges(PendingAction::Read)) ReadBlocks();
}

void TForm1::ReadBlocks() {
  // What cannot be written can still be looked at: its Save says why it cannot write.
  const loadout::FileResult result = document_.Read(loadout::Document::ReadOnlyFiles::Opened);
  if (result.Ok()) {
    const QString path = FromNativePath(document_.FileName());
    Tell(document_.ReadOnly() ? Notices::ReadOnlyRead(path, document_.Blocks())
                              : Notices::Read(path, document_.Blocks()));
    return;
  }
  ui::ShowMessageBox(ReadFailureText(FromNativePath(document_.FileName()), result), tr("ERROR"));
  ChooseFile();
}

// Afterwards the boxes show what the block holds for the weapon, as a click on it shows them
// (DocumentChanged): an Update that found no slot leaves no box set that nothing holds.
void TForm1::Button3Click() {
  const int index = CheckListBox1->ItemIndex();
  if (index < 0) {
    Tell(Notices::UpdateWithoutWeapon());
    return;
  }
  const int g = view_.CurrentGroup;
  const int racks = view_.RackCount[static_cast<std::size_t>(g)];
  const loadout::BlockSet before = document_.Blocks();
  const bool loaded = document_.SetRacks(g, index + 1, racks);
  Tell(loaded ? Notices::Updated(index, g, racks, document_.Blocks() != before)
              : Notices::UpdateNotLoaded(index, g));
}

void TForm1::Button2Click() {
  const QString path = FromNativePath(document_.FileName());
  // Never write blocks into a file they were not read from: that would overwrite its
  // load-out with zeros or with another file's data.
  if (!document_.MaySave()) {
    ui::ShowMessageBox(SaveRefusalText(path, document_.ReadFrom()), tr("ERROR"));
    return;
  }
  SaveBlocks();
}
