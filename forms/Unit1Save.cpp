// SPDX-License-Identifier: GPL-3.0-or-later
// Saving safely: never over another program's load-out unasked, never without a backup of
// the original, and never losing changes on Read or close without asking.
#include <QCoreApplication>

#include "forms/FileTexts.h"
#include "forms/Notices.h"
#include "forms/Questions.h"
#include "forms/Shown.h"
#include "forms/Unit1.h"
#include "loadout/Backup.h"
#include "ui/BusyWait.h"
#include "ui/MessageBox.h"
#include "ui/NativePath.h"

namespace {

// The path and the reason may hold control bytes from the file system; they show escaped.
// `blocks`: what the save was to write; a file known to hold them all lacks only the sync.
QString SaveFailureText(const QString& path, const loadout::SaveResult& result,
                        const loadout::BlockSet& blocks) {
  const QString file = Shown(path);
  QString reason = FailureReason(path, result.Status, result.Detail);
  const QString failed = TForm1::tr("Error writing file %1").arg(file) + "\n";
  switch (result.Status) {
    case loadout::FileStatus::BackupFailed:
      return failed + TForm1::tr("No backup could be made: %1").arg(reason);
    case loadout::FileStatus::OverSizeLimit:
      return TForm1::tr("%1 cannot be saved: %2\nNothing was written.").arg(file, reason);
    case loadout::FileStatus::Busy:
    case loadout::FileStatus::NotABackup:
    case loadout::FileStatus::ReadOnly:
    case loadout::FileStatus::WrittenThenFailed: return reason;
    default: break;
  }
  // A write that may be there in part: the original is still kept.
  if (result.File == loadout::FileNow::Unsure && result.Holds != blocks)
    return failed + reason + "\n" +
           TForm1::tr("The file may now hold part of the new load-out; its original is in %1")
               .arg(Shown(FromNativePath(loadout::BackupPath(ToNativePath(path)))));
  return failed + reason;
}

}  // namespace

// Writes into the file the blocks were read from, which the caller has made sure of. Each
// save the document makes redraws the unsaved marker (DocumentChanged): a refused save leaves
// it as it was, one that may have written sets it.
bool TForm1::SaveBlocks() {
  const QString path = FromNativePath(document_.ReadFrom().value_or(std::string()));
  loadout::SaveResult result =
      WaitingSave([this](const loadout::LockWaiting& waiting) { return document_.Save(waiting); });
  // Overwrite writes only over what the question showed: a third write since asks again.
  while (result.Status == loadout::FileStatus::ChangedOnDisk) {
    loadout::BlockSet now{};
    const bool readNow = document_.ReadFileNow(now).Ok();
    const OtherWriterChanges changes{&document_.KnownOnDisk(), readNow ? &now : nullptr,
                                     &document_.Blocks()};
    if (!AskOverwriteOtherWriter(this, path, changes)) return false;
    const std::optional<loadout::BlockSet> seen =
        readNow ? std::optional<loadout::BlockSet>(now) : std::nullopt;
    result = WaitingSave([this, &seen](const loadout::LockWaiting& waiting) {
      return document_.Overwrite(seen, waiting);
    });
  }
  if (result.Ok()) {
    // Through a link, the backup lies beside the real file, under its name.
    const QString backup =
        result.BackupMade ? FromNativePath(loadout::BackupPath(ToNativePath(path))) : QString();
    Tell(Notices::Saved(path, backup));
    return true;
  }
  ui::ShowMessageBox(SaveFailureText(path, result, document_.Blocks()), tr("ERROR"));
  return false;
}

// Another program's save may keep the lock for seconds: meanwhile the window shows it is busy
// and keeps painting, and takes no commands.
loadout::SaveResult TForm1::WaitingSave(
    const std::function<loadout::SaveResult(const loadout::LockWaiting&)>& save) {
  ui::BusyWait wait;
  return save([&wait] { wait.Tick(); });
}

bool TForm1::MayDiscardChanges(PendingAction pending) {
  if (!document_.HasUnsavedChanges()) return true;
  switch (AskAboutUnsavedChanges(this, FromNativePath(*document_.ReadFrom()), pending,
                                 document_.SavedBlocks(), document_.Blocks())) {
    case ChangesAnswer::Save: return SaveBlocks();
    case ChangesAnswer::Discard: return true;
    case ChangesAnswer::Cancel: return false;
  }
  return false;
}
