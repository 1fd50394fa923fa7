// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The two questions the main window asks before something could be lost.

enum class ChangesAnswer { Save, Discard, Cancel };

/** "...Save them to <path><ending>": ending is "?" on closing, " before reading?" before Read */
ChangesAnswer AskAboutUnsavedChanges(QWidget* owner, const QString& path, const QString& ending);

/** true when the user chose to overwrite what another program wrote into `path` */
bool AskOverwriteOtherWriter(QWidget* owner, const QString& path);
