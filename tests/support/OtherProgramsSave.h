// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QStringList>
#include <string>

namespace testsupport {

/**
 * Another program saving the file, as far as its lock goes: the lock holder `holder` (a
 * program of the tests) takes the lock for `holdMs` and then ends.
 */
class OtherProgramsSave {
 public:
  OtherProgramsSave(const QString& holder, const std::string& path, int holdMs) {
    holder_.start(holder, {QString::fromStdString(path), QString::number(holdMs)});
    // Windows ends the line with CR LF.
    locked_ = holder_.waitForReadyRead(10000) && holder_.readAll().trimmed() == "locked";
  }
  ~OtherProgramsSave() { End(); }
  OtherProgramsSave(const OtherProgramsSave&) = delete;
  OtherProgramsSave& operator=(const OtherProgramsSave&) = delete;

  bool Locked() const { return locked_; }
  void End() {
    holder_.kill();
    holder_.waitForFinished();
  }

 private:
  QProcess holder_;
  bool locked_ = false;
};

}  // namespace testsupport
