// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Questions.h"

#include <QCoreApplication>

#include "forms/ChangeSummary.h"
#include "ui/Question.h"

namespace {

const QString Caption = "Quorix 4.0 - Weapon Loader";

QString Tr(const char* text, int n = -1) {
  return QCoreApplication::translate("Questions", text, nullptr, n);
}

// "Changes in 2 groups: pylons 1 and 9, pylons 3 and 7"
QString ChangesIn(const loadout::BlockSet& before, const loadout::BlockSet& after) {
  const int groups = ChangedGroupCount(before, after);
  const QString pylons = ChangedPylons(before, after);
  // Asked with no group differing: the file holds the blocks, but a save did not make sure
  // that the disk has them.
  if (groups == 0)
    return Tr("The file holds this load-out, but the last save may not have reached the disk");
  if (groups == 1) return Tr("Changes in 1 group: %1").arg(pylons);
  return Tr("Changes in %n groups: %1", groups).arg(pylons);
}

QString Section(const QString& heading, const QString& lines, const QString& none) {
  return heading + '\n' + (lines.isEmpty() ? none : lines);
}

}  // namespace

ChangesAnswer AskAboutUnsavedChanges(QWidget* owner, const QString& path, const QString& ending,
                                     const loadout::BlockSet& saved,
                                     const loadout::BlockSet& edited) {
  const QString text = Tr("The load-out has changes that are not saved.") + '\n' +
                       ChangesIn(saved, edited) + '\n' + Tr("Save them to %1").arg(path) + ending;
  const int pressed = ui::AskQuestion(owner, Caption, text, QMessageBox::Warning,
                                      {{Tr("&Save"), QMessageBox::AcceptRole},
                                       {Tr("&Discard"), QMessageBox::DestructiveRole},
                                       {Tr("Cancel"), QMessageBox::RejectRole}},
                                      0, 2, ChangeDetails(saved, edited));
  return static_cast<ChangesAnswer>(pressed);
}

bool AskOverwriteOtherWriter(QWidget* owner, const QString& path,
                             const OtherWriterChanges& changes) {
  const QString text =
      Tr("%1 was changed by another program after it was read.\nOverwrite its load-out with "
         "yours?")
          .arg(path);
  QString details;
  if (changes.Now) {
    details = Section(Tr("What the other program changed (the file now against what was read):"),
                      ChangeDetails(*changes.WasRead, *changes.Now), Tr("Nothing.")) +
              "\n\n" +
              Section(Tr("What Save would write over (your load-out against the file now):"),
                      ChangeDetails(*changes.Now, *changes.Edited),
                      Tr("Nothing: the file holds your load-out already."));
  }
  const int pressed = ui::AskQuestion(
      owner, Caption, text, QMessageBox::Warning,
      {{Tr("&Overwrite"), QMessageBox::AcceptRole}, {Tr("Cancel"), QMessageBox::RejectRole}}, 1, 1,
      details);
  return pressed == 0;
}

bool AskRestoreOriginal(QWidget* owner, const QString& path, const loadout::BlockSet& edited,
                        const loadout::BlockSet& original) {
  const int groups = ChangedGroupCount(edited, original);
  const QString pylons = ChangedPylons(edited, original);
  const QString change = groups == 1 ? Tr("1 group will change: %1").arg(pylons)
                                     : Tr("%n groups will change: %1", groups).arg(pylons);
  const QString text = Tr("Restore the original load-out from %1?").arg(path) + '\n' + change +
                       '\n' +
                       Tr("Nothing is written to the file until you save; Undo takes it back.");
  const int pressed = ui::AskQuestion(
      owner, Caption, text, QMessageBox::Question,
      {{Tr("&Restore"), QMessageBox::AcceptRole}, {Tr("Cancel"), QMessageBox::RejectRole}}, 0, 1,
      ChangeDetails(edited, original));
  return pressed == 0;
}

void TellNothingToRestore(QWidget* owner, const QString& path) {
  ui::AskQuestion(owner, Caption, Tr("The load-out is the original in %1 already.").arg(path),
                  QMessageBox::Information, {{Tr("OK"), QMessageBox::AcceptRole}}, 0, 0);
}
