// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <string>

// Paths travel to the core as the file system's bytes, so no name is mangled on the way.
inline std::string ToNativePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

inline QString FromNativePath(const std::string& path) { return QFile::decodeName(path.c_str()); }
