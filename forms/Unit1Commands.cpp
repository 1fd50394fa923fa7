// SPDX-License-Identifier: GPL-3.0-or-later
// Read, Update and Save: the only places where the blocks meet the file.
#include "forms/Unit1.h"
#include "ui/CheckListBox.h"
#include "ui/MessageBox.h"
#include "ui/NativePath.h"

namespace {

QString ReadFailureText(const loadout::FileResult& result) {
  QString text =
      TForm1::tr("Error reading file quorix4.wld\nSelect quorix4.wld and click Read button");
  // A file that could not be opened keeps the classic two lines; any other refusal says why.
  if (result.Status != loadout::FileStatus::CannotOpen)
    text += "\n" + QString::fromLocal8Bit(result.Reason);
  return text;
}

}  // namespace

void TForm1::Button1Click() {
  if (MayDiscardChanges(PendingAction::Read)) ReadBlocks();
}

void TForm1::ReadBlocks() {
  const loadout::FileResult result = document_.Read();
  if (result.Ok()) {
    ShowEdit();
    return;
  }
  ui::ShowMessageBox(ReadFailureText(result), tr("ERROR"));
  ChooseFile();
}

void TForm1::Button3Click() {
  const int index = CheckListBox1->ItemIndex();
  if (index < 0) return;
  document_.SetRacks(view_.CurrentGroup, index + 1,
                     view_.RackCount[static_cast<std::size_t>(view_.CurrentGroup)]);
  ShowEdit();
}

void TForm1::Button2Click() {
  const QString path = FromNativePath(document_.FileName());
  // Never write blocks into a file they were not read from: that would overwrite its
  // load-out with zeros or with another file's data.
  if (!document_.MaySave()) {
    ui::ShowMessageBox(tr("Nothing has been read from %1\nClick Read before Save").arg(path),
                       tr("ERROR"));
    return;
  }
  SaveBlocks();
}
