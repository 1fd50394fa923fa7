// SPDX-License-Identifier: GPL-3.0-or-later
// Whole load-outs as files: Export writes all five groups in the text form, as
// `quorix-loadout dump` prints them; Import reads a load-out in either form, as
// `quorix-loadout apply` does, and the groups it names replace theirs in one undoable step. A
// dropped file that is a load-out is imported. The dialogs are made on first use.
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "forms/FileTexts.h"
#include "forms/LoadoutMistakes.h"
#include "forms/Notices.h"
#include "forms/Questions.h"
#include "forms/Shown.h"
#include "forms/Unit1.h"
#include "loadout/Catalogue.h"
#include "loadout/ExportTarget.h"
#include "loadout/FileLayer.h"
#include "loadout/FileSniff.h"
#include "loadout/LoadoutFile.h"
#include "loadout/LoadoutInput.h"
#include "loadout/LoadoutText.h"
#include "ui/MessageBox.h"
#include "ui/NativePath.h"
#include "ui/OpenDialog.h"
#include "ui/SaveDialog.h"

namespace {

// An odd id the file holds already (a copy of its own group, a load-out exported from it) is
// kept as it is, unasked.
bool HeldAlready(const loadout::BlockSet& blocks, int id) {
  return std::any_of(blocks.begin(), blocks.end(), [id](const loadout::TPylonBlock& block) {
    return std::find(block.WeaponId.begin(), block.WeaponId.end(), id) != block.WeaponId.end();
  });
}

QString ImportFailure(const QString& path, const QString& reason) {
  return TForm1::tr("Cannot import %1\n%2").arg(Shown(path), reason);
}

QString ExportFailure(const QString& path, const loadout::FileResult& result) {
  QString reason = FailureReason(path, result.Status, result.Detail);
  switch (result.Status) {
    case loadout::FileStatus::LoadDataTarget:
    case loadout::FileStatus::DanglingLink:
    case loadout::FileStatus::TargetSwapped: return reason;
    case loadout::FileStatus::NotDurable:
      return TForm1::tr("%1: the text is in place, but may not survive a power cut\n%2")
          .arg(Shown(path), reason);
    default: break;
  }
  return TForm1::tr("Error writing file %1\n%2").arg(Shown(path), reason);
}

}  // namespace

std::string TForm1::LoadDataFile() const {
  return document_.ReadFrom().value_or(document_.FileName());
}

// "quorix4.wld" proposes "quorix4.txt", in the same folder.
void TForm1::ExportLoadout() {
  if (!exportDialog_) {
    exportDialog_ = new ui::SaveDialog(this);
    exportDialog_->setObjectName("ExportDialog");
    exportDialog_->SetTitle(tr("Export load-out"));
    exportDialog_->SetFilter(tr("Load-outs"), {"*.txt"});
  }
  const QString file = FromNativePath(LoadDataFile());
  const QFileInfo data(file);
  exportDialog_->SetFileName(
      file.isEmpty() ? QString() : data.dir().filePath(data.completeBaseName() + ".txt"));
  if (!exportDialog_->Execute()) return;
  const QString path = exportDialog_->FileName();
  const std::string target = ToNativePath(path);
  // Whatever the dialog asked about replacing: no text goes over a load data file.
  const std::string text =
      loadout::WithSystemLineEnds(loadout::LoadoutText(loadout::GroupsOf(document_.Blocks())));
  const loadout::FileResult written = loadout::ExportText(target, text, document_.ReadFrom());
  if (written.Ok()) {
    Tell(Notices::Exported(path, file));
    return;
  }
  ui::ShowMessageBox(ExportFailure(path, written), tr("ERROR"));
}

void TForm1::ImportLoadout() {
  if (!importDialog_) {
    importDialog_ = new ui::OpenDialog(this);
    importDialog_->setObjectName("ImportDialog");
    importDialog_->SetTitle(tr("Import load-out"));
    importDialog_->SetFilter(tr("Load-outs"), {"*.txt", "*.json"});
  }
  // In the load data file's folder: the open dialog starts in the folder of the file it names.
  importDialog_->SetFileName(FromNativePath(LoadDataFile()));
  if (importDialog_->Execute()) ImportLoadoutFile(ToNativePath(importDialog_->FileName()));
}

void TForm1::ImportLoadoutFile(const std::string& path) {
  const QString shownPath = FromNativePath(path);
  std::string text;
  if (const loadout::FileResult read = loadout::ReadLoadoutFile(path, text); !read.Ok()) {
    ui::ShowMessageBox(ImportFailure(shownPath, FailureReason(shownPath, read.Status, read.Detail)),
                       tr("ERROR"));
    return;
  }
  const loadout::LoadoutParse parsed = loadout::ReadLoadoutAnyForm(text);
  if (!parsed.Ok()) {
    const loadout::LoadoutError& error = *parsed.Error;
    ui::ShowMessageBox(ImportFailure(shownPath, tr("Line %1, column %2: %3")
                                                    .arg(error.Line)
                                                    .arg(error.Column)
                                                    .arg(MistakeText(error.Mistake))),
                       tr("ERROR"));
    return;
  }
  if (!MayTakeUnknownIds(parsed, Shown(shownPath))) return;
  const bool changed = document_.ImportGroups(parsed.Groups);
  Tell(Notices::Imported(shownPath, int(parsed.Groups.size()), changed));
}

bool TForm1::MayTakeUnknownIds(const loadout::LoadoutParse& parsed, const QString& file) {
  std::vector<UnknownId> unknown;
  for (const loadout::SlotSource& slot : parsed.Slots) {
    const auto named = std::find_if(
        parsed.Groups.begin(), parsed.Groups.end(),
        [&slot](const loadout::GroupLoadout& group) { return group.Group == slot.Group; });
    if (named == parsed.Groups.end()) continue;
    const int id = named->Block.WeaponId[static_cast<std::size_t>(slot.Slot)];
    if (id == 0 || loadout::IsCatalogueId(id)) continue;
    if (HeldAlready(document_.Blocks(), id)) continue;
    unknown.push_back({id, slot.Line});
  }
  return unknown.empty() || AskTakeUnknownIds(this, file, unknown);
}

// Told apart by content, as the command-line tool tells them: a load-out is plain text. A
// file that cannot even be looked at takes Read's way, which says why.
void TForm1::OpenDroppedFile(const std::string& path) {
  loadout::FileSniff sniff;
  if (!loadout::SniffFile(path, loadout::Links::Follow, sniff).Failed() && sniff.Text)
    ImportLoadoutFile(path);
  else
    ReadFile(path);
}
