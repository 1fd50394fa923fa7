// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <vector>

class QCoreApplication;
class QTranslator;

namespace ui {

/**
 * The languages the user reads, most wanted first, as gettext takes them: LANGUAGE's list,
 * else the messages locale (LC_ALL, then LC_MESSAGES, then LANG). Empty where messages are
 * "C" or "POSIX": those stay English whatever LANGUAGE says.
 */
QStringList MessageLanguages();

/**
 * Installs the program's catalogue for the first of `languages` that has one, and Qt's own
 * for that language beside it, for the texts of Qt's dialogs. An English language before it
 * wins: nothing is loaded, as for no language. Returns what it installed, owned by `app`.
 */
std::vector<QTranslator*> InstallTranslations(QCoreApplication& app, const QStringList& languages);

}  // namespace ui
