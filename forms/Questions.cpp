// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Questions.h"

#include <QCoreApplication>

#include "ui/Question.h"

namespace {

// Each question is one whole sentence for the translator, the path its only blank.
QString UnsavedChangesText(const QString& path, PendingAction pending) {
  switch (pending) {
    case PendingAction::Read:
      return QCoreApplication::translate(
                 "Questions",
                 "The load-out has changes that are not saved.\nSave them to %1 before reading?")
          .arg(path);
    case PendingAction::Close: break;
  }
  return QCoreApplication::translate(
             "Questions", "The load-out has changes that are not saved.\nSave them to %1?")
      .arg(path);
}

}  // namespace

ChangesAnswer AskAboutUnsavedChanges(QWidget* owner, const QString& path, PendingAction pending) {
  const int pressed = ui::AskQuestion(
      owner, QCoreApplication::translate("Questions", "Quorix 4.0 - Weapon Loader"),
      UnsavedChangesText(path, pending), QMessageBox::Warning,
      {{QCoreApplication::translate("Questions", "&Save"), QMessageBox::AcceptRole},
       {QCoreApplication::translate("Questions", "&Discard"), QMessageBox::DestructiveRole},
       {QCoreApplication::translate("Questions", "Cancel"), QMessageBox::RejectRole}},
      0, 2);
  return static_cast<ChangesAnswer>(pressed);
}

bool AskOverwriteOtherWriter(QWidget* owner, const QString& path) {
  const QString text = QCoreApplication::translate(
                           "Questions",
                           "%1 was changed by another program after it was read.\nOverwrite its "
                           "load-out with yours?")
                           .arg(path);
  const int pressed = ui::AskQuestion(
      owner, QCoreApplication::translate("Questions", "Quorix 4.0 - Weapon Loader"), text,
      QMessageBox::Warning,
      {{QCoreApplication::translate("Questions", "&Overwrite"), QMessageBox::AcceptRole},
       {QCoreApplication::translate("Questions", "Cancel"), QMessageBox::RejectRole}},
      1, 1);
  return pressed == 0;
}
