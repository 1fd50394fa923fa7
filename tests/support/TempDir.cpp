// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace testsupport {

#ifdef _WIN32
namespace {

// Everything below `folder` (a \\?\ path), read-only files too, which the standard
// library's remove_all neither removes nor reaches past MAX_PATH.
void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + L"\\" + name;
      ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        RemoveTree(path);
      else
        ::DeleteFileW(path.c_str());
    } while (::FindNextFileW(search, &found) != FALSE);
    ::FindClose(search);
  }
  ::RemoveDirectoryW(folder.c_str());
}

}  // namespace

// The user's temporary folder, in UTF-8 as the core takes paths, with a name no other run has,
// and with backslashes: the form Windows' dialog gives and the windows keep.
TempDir::TempDir() {
  std::error_code error;
  const std::filesystem::path root = std::filesystem::temp_directory_path(error);
  if (error) return;
  std::random_device seed;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder = root / ("qwl-test-" + std::to_string(seed()));
    if (std::filesystem::create_directory(folder, error)) {
      const std::u8string name = folder.lexically_normal().make_preferred().u8string();
      path_.assign(name.begin(), name.end());
      return;
    }
  }
}
#else
TempDir::TempDir() {
  const char* root = std::getenv("TMPDIR");
  std::string pattern = std::string(root && *root ? root : "/tmp") + "/qwl-test-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) != nullptr) path_ = name.data();
}
#endif

TempDir::~TempDir() {
  if (path_.empty()) return;
#ifdef _WIN32
  const std::filesystem::path folder{std::u8string(path_.begin(), path_.end())};
  RemoveTree(L"\\\\?\\" + folder.lexically_normal().make_preferred().wstring());
#else
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
#endif
}

}  // namespace testsupport
