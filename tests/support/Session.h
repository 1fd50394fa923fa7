// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

#include "loadout/LoadFile.h"
#include "tests/support/Editor.h"
#include "tests/support/TempLoadFile.h"

namespace testsupport {

/** A fresh load data file holding `blocks`, and the windows started on it with Read done. */
struct Session {
  Session(std::size_t size, const loadout::BlockSet& blocks, std::uint32_t seed)
      : File(size, blocks, seed) {
    Windows.StartAndRead(QString::fromStdString(File.Path()));
  }

  TempLoadFile File;
  Editor Windows;
};

}  // namespace testsupport
