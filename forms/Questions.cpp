// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Questions.h"

#include <QCoreApplication>

#include "forms/ChangeSummary.h"
#include "forms/Shown.h"
#include "ui/Question.h"

namespace {

// The caption that every question and notice in this file puts on its dialog.
QString Caption() { return QCoreApplication::translate("Questions", "Quorix 4.0 - Weapon Loader"); }

// "Changes in 2 groups: pylons 1 and 9, pylons 3 and 7"
QString ChangesIn(const loadout::BlockSet& before, const loadout::BlockSet& after) {
  // Both counts compare `before` with `after`; the caller chooses the direction, so the same text
  // serves saved against edited.
  const int groups = ChangedGroupCount(before, after);
  const QString pylons = ChangedPylons(before, after);
  // Asked with no group differing: the file holds the blocks, but a save did not make sure
  // that the disk has them.
  if (groups == 0)
    return QCoreApplication::translate(
        "Questions",
        "The file holds this load-out, but the last save may not have reached the disk");
  // One group has its own sentence; any other count goes through Qt's plural form with %n as
  // `groups`. For example, 2 groups with pylons "1 and 9, 3 and 7" gives "Changes in 2 groups:
  // pylons 1 and 9, pylons 3 and 7" once %1 is filled.
  if (groups == 1)
    return QCoreApplication::translate("Questions", "Changes in 1 group: %1").arg(pylons);
  return QCoreApplication::translate("Questions", "Changes in %n groups: %1", nullptr, groups)
      .arg(pylons);
}

// The heading stands on its own line, then the change lines, or `none` when there are no lines, so
// an empty section still gives an answer.
QString Section(const QString& heading, const QString& lines, const QString& none) {
  return heading + '\n' + (lines.isEmpty() ? none : lines);
}

// The question's last line is one whole sentence for the translator, the path its only blank.
QString SaveThemTo(const QString& path, PendingAction pending) {
  // Read has its own sentence, and Close falls through to the plain question. A value outside the
  // enum also reaches the plain question.
  switch (pending) {
    case PendingAction::Read:
      return QCoreApplication::translate("Questions", "Save them to %1 before reading?")
          .arg(Shown(path));
    case PendingAction::Close: break;
  }
  return QCoreApplication::translate("Questions", "Save them to %1?").arg(Shown(path));
}

}  // namespace

// The text has three lines: that changes exist, how many groups they touch, and where Save would
// write. The changed lines go into the dialog's details.
ChangesAnswer AskAboutUnsavedChanges(QWidget* owner, const QString& path, PendingAction pending,
                                     const loadout::BlockSet& saved,
                                     const loadout::BlockSet& edited) {
  const QString text =
      QCoreApplication::translate("Questions", "The load-out has changes that are not saved.") +
      '\n' + ChangesIn(saved, edited) + '\n' + SaveThemTo(path, pending);
  // The buttons are listed as Save, Discard, Cancel, the same order as ChangesAnswer. Indices 0
  // and 2 name Save and Cancel.
  const int pressed = ui::AskQuestion(
      owner, Caption(), text, QMessageBox::Warning,
      {{QCoreApplication::translate("Questions", "&Save"), QMessageBox::AcceptRole},
       {QCoreApplication::translate("Questions", "&Discard"), QMessageBox::DestructiveRole},
       {QCoreApplication::translate("Questions", "Cancel"), QMessageBox::RejectRole}},
      0, 2, ChangeDetails(saved, edited));
  // The cast depends on the button order above matching the enum's order. Reordering either one
  // would map a press to the wrong answer.
  return static_cast<ChangesAnswer>(pressed);
}

bool AskOverwriteOtherWriter(QWidget* owner, const QString& path,
                             const OtherWriterChanges& changes) {
  const QString text =
      QCoreApplication::translate(
          "Questions",
          "%1 was changed by another program after it was read.\nOverwrite its load-out with "
          "yours?")
          .arg(Shown(path));
  QString details;
  // Details appear only when the file could be read again. When `Now` is set, `WasRead` and
  // `Edited` are dereferenced as well, so the caller must pass all three.
  if (changes.Now) {
    details = Section(QCoreApplication::translate(
                          "Questions",
                          "What the other program changed (the file now against what was read):"),
                      ChangeDetails(*changes.WasRead, *changes.Now),
                      QCoreApplication::translate("Questions", "Nothing.")) +
              "\n\n" +
              Section(QCoreApplication::translate(
                          "Questions",
                          "What Save would write over (your load-out against the file now):"),
                      ChangeDetails(*changes.Now, *changes.Edited),
                      QCoreApplication::translate(
                          "Questions", "Nothing: the file holds your load-out already."));
  }
  // Both index arguments name Cancel (index 1), as AskTakeUnknownIds does with No.
  const int pressed = ui::AskQuestion(
      owner, Caption(), text, QMessageBox::Warning,
      {{QCoreApplication::translate("Questions", "&Overwrite"), QMessageBox::AcceptRole},
       {QCoreApplication::translate("Questions", "Cancel"), QMessageBox::RejectRole}},
      1, 1, details);
  // Only Overwrite, at index 0, gives true; any other returned index counts as no.
  return pressed == 0;
}

bool AskRestoreOriginal(QWidget* owner, const QString& path, const loadout::BlockSet& edited,
                        const loadout::BlockSet& original) {
  // The change runs from the edited load-out to the original, because restoring turns the one into
  // the other.
  const int groups = ChangedGroupCount(edited, original);
  const QString pylons = ChangedPylons(edited, original);
  // A count of one has its own sentence; every other count, zero included, takes the plural form.
  const QString change =
      groups == 1
          ? QCoreApplication::translate("Questions", "1 group will change: %1").arg(pylons)
          : QCoreApplication::translate("Questions", "%n groups will change: %1", nullptr, groups)
                .arg(pylons);
  const QString text =
      QCoreApplication::translate("Questions", "Restore the original load-out from %1?")
          .arg(Shown(path)) +
      '\n' + change + '\n' +
      QCoreApplication::translate(
          "Questions", "Nothing is written to the file until you save; Undo takes it back.");
  const int pressed = ui::AskQuestion(
      owner, Caption(), text, QMessageBox::Question,
      {{QCoreApplication::translate("Questions", "&Restore"), QMessageBox::AcceptRole},
       {QCoreApplication::translate("Questions", "Cancel"), QMessageBox::RejectRole}},
      0, 1, ChangeDetails(edited, original));
  return pressed == 0;
}

// There is a single OK button, so the returned index is not looked at.
void TellNothingToRestore(QWidget* owner, const QString& path) {
  ui::AskQuestion(
      owner, Caption(),
      QCoreApplication::translate("Questions", "The load-out is the original in %1 already.")
          .arg(Shown(path)),
      QMessageBox::Information,
      {{QCoreApplication::translate("Questions", "OK"), QMessageBox::AcceptRole}}, 0, 0);
}

bool AskTakeUnknownIds(QWidget* owner, const QString& file, const std::vector<UnknownId>& ids) {
  QStringList lines;
  for (const UnknownId& unknown : ids)
    //: One line of the question about ids that no weapon has: where the load-out lists the id.
    lines << QCoreApplication::translate("Questions", "line %1: id %2")
                 .arg(unknown.Line)
                 .arg(unknown.Id);
  // An empty `file` means the clipboard. A file name goes in as given, without Shown, because the
  // header asks for it already shown.
  const QString from =
      file.isEmpty()
          ? QCoreApplication::translate(
                "Questions", "The load-out on the clipboard holds ids that no weapon has:")
          : QCoreApplication::translate("Questions",
                                        "The load-out in %1 holds ids that no weapon has:")
                .arg(file);
  const QString text =
      from + '\n' + lines.join('\n') + '\n' +
      QCoreApplication::translate(
          "Questions", "The list cannot show such a slot. Take these ids into the group?");
  // Both index arguments name No (index 1), which the header gives as the default.
  const int pressed =
      ui::AskQuestion(owner, Caption(), text, QMessageBox::Warning,
                      {{QCoreApplication::translate("Questions", "&Yes"), QMessageBox::YesRole},
                       {QCoreApplication::translate("Questions", "&No"), QMessageBox::NoRole}},
                      1, 1);
  // Only Yes, at index 0, takes the unknown ids.
  return pressed == 0;
}
