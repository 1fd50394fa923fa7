// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/DisplayLanguages.h"

namespace ui {
namespace {

// Built into the program, so it needs no install path.
const QString CatalogueDir = QStringLiteral(":/i18n");
const QString CataloguePrefix = QStringLiteral("quorix-weapon-loader_");

QString MessagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    QString value = qEnvironmentVariable(name);
    if (!value.isEmpty()) return value;
  }
  return {};
}

// "de_AT" before "de": a catalogue for the country first, then the language's own.
QStringList CatalogueSuffixes(const QLocale& locale) {
  QStringList suffixes{locale.name()};
  const QString language = QLocale::languageToCode(locale.language());
  if (!suffixes.contains(language)) suffixes << language;
  return suffixes;
}

QTranslator* Load(QCoreApplication& app, const QString& file, const QString& dir) {
  auto* translator = new QTranslator(&app);
  if (translator->load(file, dir) && QCoreApplication::installTranslator(translator))
    return translator;
  delete translator;
  return nullptr;
}

}  // namespace

QStringList ChooseLanguages(const LanguageSources& sources) {
  const QString& locale = sources.MessagesLocale;
  if (locale == u"C" || locale == u"POSIX") return {};
  if (sources.SystemListFollowsLocale) return locale.isEmpty() ? QStringList() : sources.System;
  return locale.isEmpty() ? sources.System : QStringList{locale};
}

QStringList MessageLanguages() {
#ifdef _WIN32
  // Windows' own list of display languages, which no variable of the environment makes.
  constexpr bool FollowsLocale = false;
#else
  // Made from LANGUAGE and the same variables, as gettext does.
  constexpr bool FollowsLocale = true;
#endif
  return ChooseLanguages({MessagesLocale(), DisplayLanguages(), FollowsLocale});
}

// Nothing is read for English: the texts in the code are the English ones.
std::vector<QTranslator*> InstallTranslations(QCoreApplication& app, const QStringList& languages) {
  for (const QString& language : languages) {
    const QLocale locale(language);
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return {};
    for (const QString& suffix : CatalogueSuffixes(locale)) {
      if (!QFile::exists(CatalogueDir + '/' + CataloguePrefix + suffix + ".qm")) continue;
      std::vector<QTranslator*> installed;
      if (QTranslator* own = Load(app, CataloguePrefix + suffix, CatalogueDir))
        installed.push_back(own);
      // Qt's own, built in beside ours where the build had it; else the system's, where
      // qt6-translations-l10n put it. Without either, Qt's buttons stay English.
      for (const QString& qtSuffix : CatalogueSuffixes(locale)) {
        QTranslator* qt = Load(app, "qtbase_" + qtSuffix, CatalogueDir);
        if (!qt)
          qt = Load(app, "qtbase_" + qtSuffix, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (qt) {
          installed.push_back(qt);
          break;
        }
      }
      return installed;
    }
  }
  return {};
}

}  // namespace ui
