// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace testsupport {

// A fresh folder under $TMPDIR (or /tmp), removed with all it holds when this goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  /** empty when the folder could not be made */
  const std::string& Path() const { return path_; }
  /** the path of `name` inside the folder */
  std::string File(const std::string& name) const { return path_ + Separator + name; }

#ifdef _WIN32
  static constexpr char Separator = '\\';
#else
  static constexpr char Separator = '/';
#endif

 private:
  std::string path_;
};

}  // namespace testsupport
