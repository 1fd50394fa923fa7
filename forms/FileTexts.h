// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "loadout/FileResult.h"

/**
 * The window's words for why a read, a save, an import or an export of `path` failed: the
 * reason alone, which the caller puts after its own first line. Paths come escaped.
 */
QString FailureReason(const QString& path, loadout::FileStatus status,
                      const loadout::FailureDetail& detail);

/** our words for the system's error number; the C library's, in the user's locale, for others */
QString SystemErrorText(int number);
