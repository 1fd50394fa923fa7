// SPDX-License-Identifier: GPL-3.0-or-later
// Read, Update and Save: the only places where the blocks meet the file.
#include "forms/FileTexts.h"
#include "forms/Unit1.h"
#include "ui/BusyWait.h"
#include "ui/CheckListBox.h"
#include "ui/MessageBox.h"
#include "ui/NativePath.h"

namespace {

QString ReadFailureText(const QString& path, const loadout::FileResult& result) {
  QString text =
      TForm1::tr("Error reading file quorix4.wld\nSelect quorix4.wld and click Read button");
  // A file that could not be opened keeps the classic two lines; any other refusal says why.
  if (const QString refusal = RefusalText(path, result.Status, result.Detail); !refusal.isEmpty())
    text += "\n" + refusal;
  else if (result.Status != loadout::FileStatus::CannotOpen)
    text += "\n" + QString::fromLocal8Bit(result.Reason);
  return text;
}

}  // namespace

// Read and Save do nothing while a save waits for another program's lock: that save works on
// the document's file and blocks.
void TForm1::Button1Click() {
  if (ui::BusyWait::Underway()) return;
  if (MayDiscardChanges(PendingAction::Read)) ReadBlocks();
}

void TForm1::ReadBlocks() {
  ++readsStarted_;
  const loadout::FileResult result = document_.Read();
  if (result.Ok()) {
    ShowEdit();
    return;
  }
  const std::string failed = document_.FileName();
  const int thisRead = readsStarted_;
  ui::ShowMessageBox(ReadFailureText(FromNativePath(failed), result), tr("ERROR"));
  // The window kept working under the box. Another file chosen needs no retry, nor does a Read
  // started meanwhile: it has read the file, or has asked for another one itself.
  if (document_.FileName() == failed && readsStarted_ == thisRead) ChooseFile();
}

void TForm1::Button3Click() {
  const int index = CheckListBox1->ItemIndex();
  if (index < 0) return;
  document_.SetRacks(view_.CurrentGroup, index + 1,
                     view_.RackCount[static_cast<std::size_t>(view_.CurrentGroup)]);
  ShowEdit();
}

void TForm1::Button2Click() {
  if (ui::BusyWait::Underway()) return;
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
