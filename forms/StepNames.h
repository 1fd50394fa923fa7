// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "loadout/History.h"

// The undo and redo commands' names, the same wherever the window shows them.

/** the step's own name, as "Add weapon" */
QString StepName(loadout::StepKind step);

/** "Undo Add weapon", as a desktop program names the step; just "Undo" when there is none */
QString UndoText(std::optional<loadout::StepKind> step);

/** "Redo Add weapon", or just "Redo" */
QString RedoText(std::optional<loadout::StepKind> step);
