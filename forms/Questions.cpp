// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Questions.h"

#include "ui/Question.h"

namespace {
const QString Caption = "Quorix 4.0 - Weapon Loader";
}

ChangesAnswer AskAboutUnsavedChanges(QWidget* owner, const QString& path, const QString& ending) {
  const QString text =
      "The load-out has changes that are not saved.\nSave them to " + path + ending;
  const int pressed = ui::AskQuestion(owner, Caption, text, QMessageBox::Warning,
                                      {{"&Save", QMessageBox::AcceptRole},
                                       {"&Discard", QMessageBox::DestructiveRole},
                                       {"Cancel", QMessageBox::RejectRole}},
                                      0, 2);
  return static_cast<ChangesAnswer>(pressed);
}

bool AskOverwriteOtherWriter(QWidget* owner, const QString& path) {
  const QString text =
      path +
      " was changed by another program after it was read.\nOverwrite its load-out with yours?";
  const int pressed = ui::AskQuestion(
      owner, Caption, text, QMessageBox::Warning,
      {{"&Overwrite", QMessageBox::AcceptRole}, {"Cancel", QMessageBox::RejectRole}}, 1, 1);
  return pressed == 0;
}
