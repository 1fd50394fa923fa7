// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace testsupport {

// The keys a run leaves in HKEY_CURRENT_USER, as a user's registry editor shows them. Windows
// only.

/** whether HKEY_CURRENT_USER holds the key `path` ("Software\\QtProject") */
bool UserKeyExists(const QString& path);

/** takes the key `path` and all below it out of HKEY_CURRENT_USER; true when it is gone */
bool RemoveUserKey(const QString& path);

}  // namespace testsupport
