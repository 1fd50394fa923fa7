// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The two questions the main window asks before something could be lost.

enum class ChangesAnswer { Save, Discard, Cancel };

/** what would drop the unsaved changes: each asks its own question */
enum class PendingAction { Close, Read };

/** "...Save them to <path>?", or "... before reading?" before Read */
ChangesAnswer AskAboutUnsavedChanges(QWidget* owner, const QString& path, PendingAction pending);

/** true when the user chose to overwrite what another program wrote into `path` */
bool AskOverwriteOtherWriter(QWidget* owner, const QString& path);
