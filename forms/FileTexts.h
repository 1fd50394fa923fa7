// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "loadout/FileResult.h"

/**
 * The window's words for a refusal that Read and Save share, shown with the file's path as
 * given; empty for any other failure.
 */
QString RefusalText(const QString& path, const loadout::FileStatus status,
                    const loadout::FailureDetail& detail);
