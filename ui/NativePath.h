// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QUrl>
#include <string>

// Paths travel to the core as the file system's bytes, so no name is mangled on the way. On
// Windows those are UTF-8 (the core makes UTF-16 of them at the system call), with the
// backslashes users know there, shown as such.
inline std::string ToNativePath(const QString& path) {
#ifdef _WIN32
  return QDir::toNativeSeparators(path).toStdString();
#else
  return QFile::encodeName(path).toStdString();
#endif
}

inline QString FromNativePath(const std::string& path) {
#ifdef _WIN32
  return QDir::toNativeSeparators(QString::fromStdString(path));
#else
  return QFile::decodeName(path.c_str());
#endif
}

/** a local file's path from a "file:///..." URL, as the file system's bytes; empty for any other */
inline std::string LocalFilePath(const QUrl& url) {
#ifdef _WIN32
  // Windows names files on other machines too (\\server\share), which Qt gives for a URL
  // with a host.
  const QString local = url.isLocalFile() ? url.toLocalFile() : QString();
  if (local.isEmpty() || local.contains(QChar(u'\0'))) return {};
  return ToNativePath(local);
#else
  // The percent-encoded path holds the name's bytes as they are, even where they are no
  // valid text; a URL naming a host names no file here, and a NUL would cut the name short.
  if (!url.isLocalFile() || !url.host().isEmpty()) return {};
  const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  if (!path.startsWith('/') || path.contains('\0')) return {};
  return path.toStdString();
#endif
}
