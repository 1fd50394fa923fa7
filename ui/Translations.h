// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <vector>

class QCoreApplication;
class QTranslator;

namespace ui {

/** where the user's languages are read from */
struct LanguageSources {
  QString MessagesLocale;  // LC_ALL, else LC_MESSAGES, else LANG; empty where none is set
  QStringList System;      // the system's list of the user's languages, most wanted first
  bool SystemListFollowsLocale = true;  // the list is made from those same variables (Linux)
};

/**
 * The rule behind MessageLanguages. A messages locale of "C" or "POSIX" stays English. Where
 * the system's list is made from the variables (Linux), it holds with a locale set, and no
 * locale means English, as for the C library. Where it is the system's own (Windows), a set
 * locale wins over it, and with none the list holds.
 */
QStringList ChooseLanguages(const LanguageSources& sources);

/**
 * The languages the user reads, most wanted first. On Linux as gettext takes them: LANGUAGE's
 * list, else the messages locale (LC_ALL, then LC_MESSAGES, then LANG). On Windows the messages
 * locale where one is set, else Windows' own list of display languages. Empty where messages
 * are "C" or "POSIX": those stay English whatever LANGUAGE says.
 */
QStringList MessageLanguages();

/**
 * Installs the program's catalogue for the first of `languages` that has one, and Qt's own
 * for that language beside it (built in, else the system's), for the texts of Qt's dialogs and
 * boxes. An English language before it
 * wins: nothing is loaded, as for no language. Returns what it installed, owned by `app`.
 */
std::vector<QTranslator*> InstallTranslations(QCoreApplication& app, const QStringList& languages);

}  // namespace ui
