// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/StepNames.h"

#include <QCoreApplication>

QString StepName(loadout::StepKind step) {
  using loadout::StepKind;
  switch (step) {
    case StepKind::AddWeapon: return QCoreApplication::translate("StepNames", "Add weapon");
    case StepKind::RemoveWeapon: return QCoreApplication::translate("StepNames", "Remove weapon");
    case StepKind::UpdateRacks: return QCoreApplication::translate("StepNames", "Update racks");
    case StepKind::ReplaceGroup: return QCoreApplication::translate("StepNames", "Replace group");
    case StepKind::ImportLoadout:
      return QCoreApplication::translate("StepNames", "Import load-out");
    case StepKind::RestoreOriginal:
      return QCoreApplication::translate("StepNames", "Restore original");
  }
  return {};
}

QString UndoText(std::optional<loadout::StepKind> step) {
  //: the command alone, with nothing to undo
  if (!step) return QCoreApplication::translate("StepNames", "Undo");
  //: %1 is the step's name, as "Add weapon"
  return QCoreApplication::translate("StepNames", "Undo %1").arg(StepName(*step));
}

QString RedoText(std::optional<loadout::StepKind> step) {
  //: the command alone, with nothing to redo
  if (!step) return QCoreApplication::translate("StepNames", "Redo");
  //: %1 is the step's name, as "Add weapon"
  return QCoreApplication::translate("StepNames", "Redo %1").arg(StepName(*step));
}
