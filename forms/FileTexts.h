// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

#include "loadout/FileResult.h"

/**
 * The window's words for a refusal that Read and Save share, shown with the file's path as
 * given; empty for any other failure.
 */
QString RefusalText(const QString& path, const loadout::FileStatus status,
                    const loadout::FailureDetail& detail);

/**
 * The window's words for why a read, a save, an import or an export of `path` failed: the
 * reason alone, which the caller puts after its own first line. Paths come escaped.
 */
QString FailureReason(const QString& path, loadout::FileStatus status,
                      const loadout::FailureDetail& detail);

/** our words for the system's error number; the C library's, in the user's locale, for others */
QString SystemErrorText(int number);

/**
 * Windows' error, in our words where the user must act (another program has the file open,
 * the disk is full), else in Windows' own text, in the user's language
 */
QString WindowsErrorText(std::uint32_t error);
