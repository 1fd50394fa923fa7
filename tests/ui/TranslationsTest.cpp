// SPDX-License-Identifier: GPL-3.0-or-later
// Which languages the windows speak, from the environment and the system's own list, and
// Qt's own catalogue built in beside the program's.
#include <QTest>
#include <QTranslator>

#include "tests/support/TestMain.h"
#include "ui/Translations.h"

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void languagesFromTheLocaleOrTheSystemsList_data();
  void languagesFromTheLocaleOrTheSystemsList();
  void qtsOwnButtonsSpeakTheLanguageFromWithin_data();
  void qtsOwnButtonsSpeakTheLanguageFromWithin();
};

void TranslationsTest::languagesFromTheLocaleOrTheSystemsList_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QStringList>("system");
  QTest::addColumn<bool>("followsLocale");
  QTest::addColumn<QStringList>("expected");
  const QStringList german{"de-DE", "de"};
  const QStringList windowsGerman{"de-DE", "en-US"};
  // Linux: Qt's list is made from LANGUAGE and the locale, and no locale is English.
  QTest::newRow("Linux, LANG set") << "de_DE.UTF-8" << german << true << german;
  QTest::newRow("Linux, nothing set") << "" << german << true << QStringList();
  QTest::newRow("Linux, C") << "C" << german << true << QStringList();
  QTest::newRow("Linux, POSIX") << "POSIX" << german << true << QStringList();
  // Windows: no LANG is the normal case, and Windows' own list then holds; one set wins.
  QTest::newRow("Windows, nothing set") << "" << windowsGerman << false << windowsGerman;
  QTest::newRow("Windows, LANG set")
      << "fr_FR.UTF-8" << windowsGerman << false << QStringList{"fr_FR.UTF-8"};
  QTest::newRow("Windows, C") << "C" << windowsGerman << false << QStringList();
  QTest::newRow("Windows, POSIX") << "POSIX" << windowsGerman << false << QStringList();
}

void TranslationsTest::languagesFromTheLocaleOrTheSystemsList() {
  QFETCH(QString, locale);
  QFETCH(QStringList, system);
  QFETCH(bool, followsLocale);
  QFETCH(QStringList, expected);
  QCOMPARE(ui::ChooseLanguages({locale, system, followsLocale}), expected);
}

void TranslationsTest::qtsOwnButtonsSpeakTheLanguageFromWithin_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("catalogue");
  QTest::addColumn<QString>("showDetails");
  // As Windows names its languages, and as LANG names them.
  QTest::newRow("German") << "de-DE"
                          << ":/i18n/qtbase_de.qm"
                          << "Details einblenden...";
  QTest::newRow("French") << "fr_FR.UTF-8"
                          << ":/i18n/qtbase_fr.qm"
                          << "Montrer les détails...";
  QTest::newRow("Russian") << "ru-RU"
                           << ":/i18n/qtbase_ru.qm"
                           << "Показать подробности...";
}

// From the program's resources, not from a system folder, which Windows does not have.
void TranslationsTest::qtsOwnButtonsSpeakTheLanguageFromWithin() {
  QFETCH(QString, language);
  QFETCH(QString, catalogue);
  QFETCH(QString, showDetails);
  const std::vector<QTranslator*> installed = ui::InstallTranslations(*qApp, {language});
  QStringList files;
  for (QTranslator* translator : installed) files << translator->filePath();
  const QString translated = QCoreApplication::translate("QMessageBox", "Show Details...");
  for (QTranslator* translator : installed) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  QCOMPARE(files.size(), 2);
  QVERIFY2(files.contains(catalogue), qPrintable(files.join(' ')));
  QCOMPARE(translated, showDetails);
}

QWL_TEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
