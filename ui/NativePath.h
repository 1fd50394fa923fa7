// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <QUrl>
#include <string>

// Paths travel to the core as the file system's bytes, so no name is mangled on the way.
inline std::string ToNativePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

inline QString FromNativePath(const std::string& path) { return QFile::decodeName(path.c_str()); }

/** a local file's path from a "file:///..." URL, as the file system's bytes; empty for any other */
inline std::string LocalFilePath(const QUrl& url) {
  // The percent-encoded path holds the name's bytes as they are, even where they are no
  // valid text; a URL naming a host names no file here, and a NUL would cut the name short.
  if (!url.isLocalFile() || !url.host().isEmpty()) return {};
  const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  if (!path.startsWith('/') || path.contains('\0')) return {};
  return path.toStdString();
}
