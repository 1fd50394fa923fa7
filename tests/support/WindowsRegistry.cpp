// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WindowsRegistry.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace testsupport {

bool UserKeyExists(const QString& path) {
  HKEY key = nullptr;
  const std::wstring name = path.toStdWString();
  // Opening the key for reading is the test of whether it exists, and the handle is closed at
  // once.
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  ::RegCloseKey(key);
  return true;
}

bool RemoveUserKey(const QString& path) {
  const std::wstring name = path.toStdWString();
  const LSTATUS removed = ::RegDeleteTreeW(HKEY_CURRENT_USER, name.c_str());
  // A key that was never there also counts as removed. The second delete takes the named key
  // itself if the tree call left it in place; when that delete fails, the result rests on whether
  // the key still exists.
  if (removed == ERROR_SUCCESS || removed == ERROR_FILE_NOT_FOUND)
    return ::RegDeleteKeyW(HKEY_CURRENT_USER, name.c_str()) == ERROR_SUCCESS ||
           !UserKeyExists(path);
  return false;
}

}  // namespace testsupport
