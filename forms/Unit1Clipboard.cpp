// SPDX-License-Identifier: GPL-3.0-or-later
// Copy and paste: Ctrl+C puts the current group on the clipboard in the text form of a
// load-out; Ctrl+V replaces the current group with the one group the clipboard's load-out (text
// or JSON) names,
// whichever group that was, so one group's load-out can go to another.
#include <QClipboard>
#include <QGuiApplication>

#include "forms/LoadoutMistakes.h"
#include "forms/Notices.h"
#include "forms/Unit1.h"
#include "loadout/FileLayer.h"
#include "loadout/LoadoutInput.h"
#include "loadout/LoadoutText.h"
#include "ui/CheckListBox.h"
#include "ui/MessageBox.h"

namespace {

QString PasteFailure(int line, int column, const QString& reason) {
  return TForm1::tr("Cannot paste the clipboard\nLine %1, column %2: %3")
      .arg(QString::number(line), QString::number(column), reason);
}

}  // namespace

void TForm1::CopyGroup() {
  const int g = view_.CurrentGroup;
  const loadout::GroupLoadout group{g, document_.Blocks()[static_cast<std::size_t>(g)]};
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(loadout::WithSystemLineEnds(loadout::LoadoutText({group}))));
  Tell(Notices::Copied(g));
}

void TForm1::PasteGroup() {
  const QString clipboard = QGuiApplication::clipboard()->text();
  if (clipboard.trimmed().isEmpty()) {
    ui::ShowMessageBox(tr("Cannot paste the clipboard\nIt holds no text: copy a group's "
                          "load-out first (Ctrl+C)"),
                       tr("ERROR"));
    return;
  }
  // Either form, as the tool takes it: the text form, or JSON.
  const loadout::LoadoutParse pasted = loadout::ReadLoadoutAnyForm(clipboard.toStdString());
  if (!pasted.Ok()) {
    const loadout::LoadoutError& error = *pasted.Error;
    ui::ShowMessageBox(PasteFailure(error.Line, error.Column, MistakeText(error.Mistake)),
                       tr("ERROR"));
    return;
  }
  if (pasted.Groups.size() > 1) {
    ui::ShowMessageBox(PasteFailure(pasted.Groups[1].Line, 1,
                                    tr("a second group; paste takes the load-out of one group")),
                       tr("ERROR"));
    return;
  }
  // A paste is one edit: one undo step, however many slots it changed.
  const int g = view_.CurrentGroup;
  if (!MayTakeUnknownIds(pasted, {})) return;
  const bool changed =
      document_.Blocks()[static_cast<std::size_t>(g)] != pasted.Groups.front().Block;
  document_.ReplaceGroup(g, pasted.Groups.front().Block);
  Tell(Notices::Pasted(g, changed));
}
