// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RunModal.h"

#include <QDialog>

#include "ui/OtherWindowsDisabled.h"

namespace ui {

// Qt's modality alone stops the window system's input; a screen reader's actions and the work
// they post reach the windows under it all the same, unless those windows are disabled.
int RunModal(QDialog& dialog) {
  dialog.setWindowModality(Qt::ApplicationModal);
  const OtherWindowsDisabled others(&dialog);
  return dialog.exec();
}

}  // namespace ui
