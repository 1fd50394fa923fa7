// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLocale>
#include <vector>

#include "ui/DisplayLanguages.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace ui {
namespace {

// "de-DE\0en-US\0\0": the names, each ended by a NUL, the list by another.
QStringList Names(const std::vector<wchar_t>& list) {
  QStringList names;
  for (std::size_t start = 0; start < list.size() && list[start] != L'\0';) {
    std::size_t end = start;
    while (end < list.size() && list[end] != L'\0') ++end;
    names << QString::fromWCharArray(list.data() + start, qsizetype(end - start));
    start = end + 1;
  }
  return names;
}

}  // namespace

// Settings, Time & language, Windows display language: the list the user set, most wanted
// first. Qt's own list puts the locale of the number and date formats before it where that
// differs, which would give a German window to a user who reads English but writes dates the
// German way. Without an answer, Qt's list is better than none.
QStringList DisplayLanguages() {
  ULONG count = 0;
  ULONG size = 0;
  if (::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
    std::vector<wchar_t> list(size);
    if (::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, list.data(), &size)) {
      list.resize(size);
      const QStringList names = Names(list);
      if (!names.isEmpty()) return names;
    }
  }
  return QLocale::system().uiLanguages();
}

}  // namespace ui
