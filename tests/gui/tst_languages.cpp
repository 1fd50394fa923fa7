// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in German, French and Russian, run under LANG=de_DE.UTF-8, fr_FR.UTF-8 or
// ru_RU.UTF-8: the buttons, the help text, the questions with their plural forms, an error box,
// the Changes window, the file dialog (its title, and Qt's own texts from Qt's catalogue), the
// desktop entry, and every text drawn in the window's own font; and the real program choosing
// its language from the environment. One table of what the user reads in each language.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <filesystem>
#include <map>

#include "forms/ChangesWindow.h"
#include "tests/support/Blocks.h"
#include "tests/support/ContextMenu.h"
#include "tests/support/Editor.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"

using testsupport::Block;
using testsupport::TheChangesWindow;

namespace {

/** what the user reads in one language */
struct Words {
  QString DialogTitle;
  QString Filter;
  QString QtFileNameLabel;  // from Qt's own catalogue
  QString Title;
  QString Read;
  QString Save;
  QString Update;
  QString RackName;  // pylon 3's second rack box
  QString HelpTitle;
  QString HelpStart;
  QString UndoAddWeapon;
  QString Caption;
  QString Unsaved;
  QStringList ChangesIn;  // for 1, 2 and 5 groups
  QString SaveBeforeReading;
  QStringList UnsavedButtons;  // sorted
  QString SaveButton;
  QString Discard;
  QString Cancel;
  QString ErrorCaption;
  QString ReadError;
  QString RestoreEntry;
  QString RestoreQuestion;
  QStringList WillChange;  // for 1, 2 and 5 groups
  QString RestoreButton;
  QString WriteError;
  QString NoBackup;  // followed by the reason, which starts with the backup's name
  QString ChangesTitle;
  QString CompareWith;
  QString Close;
  QString Original;  // quorix4.wld.bak as a choice
  QString NoChanges;
  QString AddedLine;
  QString DesktopName;
  QString DesktopGenericName;
  QString Usage;
};

const QString Nbsp = QString(QChar(0x00A0));

const std::map<QString, Words>& Languages() {
  static const std::map<QString, Words> ByCode{
      {"de",
       {"Datei quorix4.wld auswählen",
        "Quorix-4.0-Waffenladedaten (*.WLD)",
        "Datei&name:",
        "Quorix 4.0 - Waffenlader[*]",
        "Lesen",
        "Speichern",
        "Übernehmen",
        "Pylon 3, Aufhängung 2",
        "Hilfe",
        "QUORIX 4.0 Waffenlader v1.0\n\nKurze Einführung\n",
        "Waffe hinzufügen rückgängig machen",
        "Quorix 4.0 - Waffenlader",
        "Die Beladung hat Änderungen, die nicht gespeichert sind.",
        {"Änderungen in 1 Gruppe: Pylone 3 und 7",
         "Änderungen in 2 Gruppen: Pylone 3 und 7, Pylon 5",
         "Änderungen in 5 Gruppen: Pylone 1 und 9, Pylone 2 und 8, Pylone 3 und 7, Pylone 4 und "
         "6, Pylon 5"},
        "Vor dem Lesen in %1 speichern?",
        {"&Speichern", "&Verwerfen", "Abbrechen"},
        "&Speichern",
        "&Verwerfen",
        "Abbrechen",
        "FEHLER",
        "Fehler beim Lesen der Datei quorix4.wld\nWählen Sie quorix4.wld und klicken Sie auf "
        "„Lesen“",
        "Original wiederherstellen…",
        "Die ursprüngliche Beladung aus %1 wiederherstellen?",
        {"1 Gruppe wird geändert: Pylone 3 und 7",
         "2 Gruppen werden geändert: Pylone 3 und 7, Pylon 5",
         "5 Gruppen werden geändert: Pylone 1 und 9, Pylone 2 und 8, Pylone 3 und 7, Pylone 4 "
         "und 6, Pylon 5"},
        "&Wiederherstellen",
        "Fehler beim Schreiben der Datei %1",
        "Es konnte keine Sicherungskopie angelegt werden: ",
        "Änderungen",
        "&Vergleichen mit:",
        "Schließen",
        "quorix4.wld.bak (dem Original)",
        "Keine Änderungen gegenüber quorix4.wld",
        "Gruppe 2 (Pylone 3 und 7): 05 MK-82 hinzugefügt, Aufhängungen 3",
        "Quorix 4.0 Waffenlader",
        "Editor für Waffenbeladungen",
        "Aufruf: quorix-weapon-loader [DATEI]\n"}},
      {"fr",
       {"Choisir le fichier quorix4.wld",
        "Données de chargement d'armes Quorix 4.0 (*.WLD)",
        "&Nom de fichier :",  // Qt's catalogue has a plain space
        "Quorix 4.0 - Chargeur d'armes[*]",
        "Lire",
        "Enregistrer",
        "Appliquer",
        "Pylône 3, attache 2",
        "Aide",
        "QUORIX 4.0 Chargeur d'armes v1.0\n\nBrève introduction\n",
        "Annuler" + Nbsp + ": Ajout d'une arme",
        "Quorix 4.0 - Chargeur d'armes",
        "Le chargement a des modifications qui ne sont pas enregistrées.",
        {"Modifications dans 1 groupe" + Nbsp + ": pylônes 3 et 7",
         "Modifications dans 2 groupes" + Nbsp + ": pylônes 3 et 7, pylône 5",
         "Modifications dans 5 groupes" + Nbsp +
             ": pylônes 1 et 9, pylônes 2 et 8, pylônes 3 et 7, pylônes 4 et 6, pylône 5"},
        "Les enregistrer dans %1 avant la lecture" + Nbsp + "?",
        {"&Enregistrer", "&Ne pas enregistrer", "Annuler"},
        "&Enregistrer",
        "&Ne pas enregistrer",
        "Annuler",
        "ERREUR",
        "Erreur de lecture du fichier quorix4.wld\nChoisissez quorix4.wld et cliquez sur "
        "«\u00a0Lire\u00a0»",
        "Restaurer l'original…",
        "Restaurer le chargement d'origine depuis %1" + Nbsp + "?",
        {"1 groupe va changer" + Nbsp + ": pylônes 3 et 7",
         "2 groupes vont changer" + Nbsp + ": pylônes 3 et 7, pylône 5",
         "5 groupes vont changer" + Nbsp +
             ": pylônes 1 et 9, pylônes 2 et 8, pylônes 3 et 7, pylônes 4 et 6, pylône 5"},
        "&Restaurer",
        "Erreur d'écriture du fichier %1",
        "Aucune copie de sauvegarde n'a pu être faite" + Nbsp + ": ",
        "Modifications",
        "&Comparer avec" + Nbsp + ":",
        "Fermer",
        "quorix4.wld.bak (l'original)",
        "Aucune modification par rapport à quorix4.wld",
        "groupe 2 (pylônes 3 et 7)" + Nbsp + ": ajout de 05 MK-82, attaches 3",
        "Quorix 4.0 Chargeur d'armes",
        "Éditeur de chargements d'armes",
        "Utilisation" + Nbsp + ": quorix-weapon-loader [FICHIER]\n"}},
      {"ru",
       {"Выберите файл quorix4.wld",
        "Данные подвески вооружения Quorix 4.0 (*.WLD)",
        "&Имя файла:",
        "Quorix 4.0 - Загрузчик вооружения[*]",
        "Прочитать",
        "Сохранить",
        "Применить",
        "Пилон 3, держатель 2",
        "Справка",
        "QUORIX 4.0 Загрузчик вооружения v1.0\n\nКраткое введение\n",
        "Отменить «Добавление оружия»",
        "Quorix 4.0 - Загрузчик вооружения",
        "В подвеске есть несохранённые изменения.",
        {"Изменения в 1 группе: пилоны 3 и 7", "Изменения в 2 группах: пилоны 3 и 7, пилон 5",
         "Изменения в 5 группах: пилоны 1 и 9, пилоны 2 и 8, пилоны 3 и 7, пилоны 4 и 6, пилон 5"},
        "Сохранить их в %1 перед чтением?",
        {"&Не сохранять", "&Сохранить", "Отмена"},
        "&Сохранить",
        "&Не сохранять",
        "Отмена",
        "ОШИБКА",
        "Ошибка чтения файла quorix4.wld\nВыберите quorix4.wld и нажмите «Прочитать»",
        "Восстановить оригинал…",
        "Восстановить исходную подвеску из %1?",
        {"Изменится 1 группа: пилоны 3 и 7", "Изменятся 2 группы: пилоны 3 и 7, пилон 5",
         "Изменятся 5 групп: пилоны 1 и 9, пилоны 2 и 8, пилоны 3 и 7, пилоны 4 и 6, пилон 5"},
        "&Восстановить",
        "Ошибка записи файла %1",
        "Не удалось создать резервную копию: ",
        "Изменения",
        "&Сравнить с:",
        "Закрыть",
        "quorix4.wld.bak (оригиналом)",
        "Нет изменений по сравнению с quorix4.wld",
        "группа 2 (пилоны 3 и 7): добавлено 05 MK-82, держателей: 3",
        "Quorix 4.0 Загрузчик вооружения",
        "Редактор подвески вооружения",
        "Использование: quorix-weapon-loader [ФАЙЛ]\n"}},
  };
  return ByCode;
}

const QString EnglishUsage = QStringLiteral("Usage: quorix-weapon-loader [FILE]\nEdits the weapon");

/** the language the tests' environment asks for, from LANG */
QString RunLanguage() { return qEnvironmentVariable("LANG").left(2); }

const Words* RunWords() {
  const auto found = Languages().find(RunLanguage());
  return found == Languages().end() ? nullptr : &found->second;
}

loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[2] = Block({{0, 2, 3}});
  return blocks;
}

// The groups a row changes, by a pylon of each: 1, 2 or 5 of them.
QList<int> PylonsOf(int groups) {
  if (groups == 1) return {3};
  if (groups == 2) return {3, 5};
  return {1, 2, 3, 4, 5};
}

int RowOf(int groups) { return groups == 1 ? 0 : groups == 2 ? 1 : 2; }

QString ActionText(QWidget& window, const QKeySequence& keys) {
  for (QAction* action : window.actions())
    if (action->shortcuts().contains(keys)) return action->text();
  return {};
}

// The lines as drawn: toPlainText() would turn French no-break spaces into plain ones.
QString ShownChanges() {
  QCoreApplication::processEvents();
  ChangesWindow* window = TheChangesWindow();
  if (!window) return {};
  QString text = window->findChild<QPlainTextEdit*>("ChangeLines")->document()->toRawText();
  return text.replace(QChar::ParagraphSeparator, '\n');
}

// Opens the context menu with a right click on the window and clicks the entry.
bool ChooseFromMenu(testsupport::Editor& editor, const QString& text) {
  QMenu* menu = testsupport::RightClickMenu(editor);
  if (!menu) return false;
  QAction* entry = testsupport::MenuEntry(*menu, text);
  if (!entry || entry->text() != text) {
    menu->hide();
    return false;
  }
  testsupport::ClickEntry(*menu, *entry);
  return true;
}

/** each text of the window's controls with a character its own font has no glyph for */
QStringList TextsWithoutGlyphs(QWidget& window) {
  QStringList missing;
  const auto check = [&missing](const QWidget& widget, const QString& text) {
    const QRawFont font = QRawFont::fromFont(widget.font());
    for (const QChar c : text) {
      if (c.isSpace() || c == '&' || font.supportsCharacter(c)) continue;
      missing << QString("%1 \"%2\": U+%3 not in %4")
                     .arg(widget.metaObject()->className(), text)
                     .arg(c.unicode(), 4, 16, QChar('0'))
                     .arg(font.familyName());
      return;
    }
  };
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets << &window;
  for (QWidget* widget : widgets) {
    if (!widget->isVisible()) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) check(*label, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) check(*button, button->text());
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) check(*memo, memo->toPlainText());
    if (auto* combo = qobject_cast<QComboBox*>(widget))
      for (int i = 0; i < combo->count(); ++i) check(*combo, combo->itemText(i));
  }
  return missing;
}

/** the value of key in the desktop entry as the package installs it */
QString DesktopEntry(const QString& key) {
  QFile file(QStringLiteral(QWL_DESKTOP_FILE));
  if (!file.open(QIODevice::ReadOnly)) return "(no desktop file)";
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QString text = QString::fromUtf8(line);
    if (text.startsWith(key + '=')) return text.mid(key.size() + 1);
  }
  return {};
}

}  // namespace

class LanguagesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void windowsSpeakTheLanguage();
  void everyTextHasItsGlyphs();
  void unsavedChangesQuestion_data();
  void unsavedChangesQuestion();
  void restoreQuestion_data();
  void restoreQuestion();
  void readAndSaveErrors();
  void changesWindow();
  void desktopEntry();
  void programFollowsTheEnvironment_data();
  void programFollowsTheEnvironment();
};

void LanguagesTest::initTestCase() {
  QVERIFY2(RunWords() != nullptr, qPrintable("no words for LANG=" + qEnvironmentVariable("LANG")));
}

void LanguagesTest::windowsSpeakTheLanguage() {
  const Words& words = *RunWords();
  testsupport::TempLoadFile file(1024, SomeBlocks(), 3);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  QString dialogTitle;
  QString filter;
  QString qtOwnLabel;
  editor.Answers().WhileNextDialogUp([&](QFileDialog& dialog) {
    dialogTitle = dialog.windowTitle();
    filter = dialog.nameFilters().join(';');
    if (auto* label = dialog.findChild<QLabel*>("fileNameLabel")) qtOwnLabel = label->text();
  });
  editor.StartAndRead(QString::fromStdString(file.Path()));

  QCOMPARE(dialogTitle, words.DialogTitle);
  QCOMPARE(filter, words.Filter);
  QCOMPARE(qtOwnLabel, words.QtFileNameLabel);
  QCOMPARE(editor.Form1().windowTitle(), words.Title);
  QCOMPARE(editor.Button("Button1")->text(), words.Read);
  QCOMPARE(editor.Button("Button2")->text(), words.Save);
  QCOMPARE(editor.Button("Button3")->text(), words.Update);
  // Short enough for the buttons' own font: none needs the smaller one.
  for (const char* name : {"Button1", "Button2", "Button3"})
    QCOMPARE(editor.Button(name)->font(), editor.Form1().font());
  QCOMPARE(editor.Box(3, 2)->accessibleName(), words.RackName);

  QCOMPARE(editor.Form2().windowTitle(), words.HelpTitle);
  auto* memo = editor.Form2().findChild<QPlainTextEdit*>("Memo1");
  QVERIFY(memo);
  QVERIFY2(memo->toPlainText().startsWith(words.HelpStart), qPrintable(memo->toPlainText()));
  // Its lines are broken to keep the classic look: the window's font, each line on one row.
  QCOMPARE(memo->font().pointSizeF(), editor.Form2().font().pointSizeF());
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
    memo->document()->documentLayout()->blockBoundingRect(block);
    QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
  }
  QCOMPARE(editor.Form2().findChild<QPushButton*>("Button1")->text(), QString("OK"));

  // The undo step, named by the core, in the language too.
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
  QCOMPARE(ActionText(editor.Form1(), QKeySequence(Qt::CTRL | Qt::Key_Z)), words.UndoAddWeapon);
  // The context menu names the step in the same words.
  editor.PressKey(Qt::Key_F10, Qt::ShiftModifier);
  QMenu* menu = testsupport::ContextMenu(editor);
  QVERIFY(menu && menu->isVisible());
  QCOMPARE(ActionText(*menu, QKeySequence(Qt::CTRL | Qt::Key_Z)), words.UndoAddWeapon);
  menu->close();
}

// The fonts the windows draw with hold every letter of the language (Cyrillic too), so that
// nothing is drawn in a fall-back font or as a box.
void LanguagesTest::everyTextHasItsGlyphs() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 4);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(QString::fromStdString(file.Path()));
  editor.ClickPylonLabel(3);
  editor.PressKey(Qt::Key_D, Qt::ControlModifier);
  QVERIFY(TheChangesWindow());
  QTRY_VERIFY(TheChangesWindow()->isVisible());
  QStringList missing = TextsWithoutGlyphs(editor.Form1());
  missing << TextsWithoutGlyphs(editor.Form2()) << TextsWithoutGlyphs(*TheChangesWindow());
  QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));

  // Letters none of those fonts has are found.
  auto* foreign = new QLabel(QString::fromUtf8("漢字"), &editor.Form1());
  foreign->show();
  QCOMPARE(TextsWithoutGlyphs(editor.Form1()).size(), 1);
  delete foreign;
}

void LanguagesTest::unsavedChangesQuestion_data() {
  QTest::addColumn<int>("groups");
  QTest::newRow("1 group") << 1;
  QTest::newRow("2 groups") << 2;
  QTest::newRow("5 groups") << 5;
}

// Read with unsaved changes asks; Cancel keeps them, and nothing is written.
void LanguagesTest::unsavedChangesQuestion() {
  QFETCH(int, groups);
  const Words& words = *RunWords();
  testsupport::TempLoadFile file(1024, SomeBlocks(), 5);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(QString::fromStdString(file.Path()));
  for (const int pylon : PylonsOf(groups)) {
    editor.ClickPylonLabel(pylon);
    editor.ClickMark(4);
  }
  editor.Answers().PressButton(words.Cancel);
  editor.ClickRead();

  const auto& boxes = editor.Answers().Boxes();
  QCOMPARE(boxes.size(), std::size_t{1});
  QCOMPARE(boxes[0].Caption, words.Caption);
  QCOMPARE(boxes[0].Text, words.Unsaved + '\n' + words.ChangesIn[RowOf(groups)] + '\n' +
                              words.SaveBeforeReading.arg(QString::fromStdString(file.Path())));
  QStringList buttons = boxes[0].ButtonTexts;  // in whatever order the platform lays them out
  // Qt's own button that shows the changes' lines, in Qt's words, is checked by the file
  // dialog's label above: one catalogue.
  buttons.removeIf([&](const QString& text) { return !words.UnsavedButtons.contains(text); });
  buttons.sort();
  QCOMPARE(buttons, words.UnsavedButtons);
  QCOMPARE(boxes[0].ButtonTexts.size(), words.UnsavedButtons.size() + 1);
  QCOMPARE(boxes[0].DefaultButton, words.SaveButton);
  QCOMPARE(boxes[0].EscapeButton, words.Cancel);
  QVERIFY(file.Bytes() == file.Original());
  QVERIFY(editor.Answers().AllUsed());
}

void LanguagesTest::restoreQuestion_data() { unsavedChangesQuestion_data(); }

// The original beside the file differs in 1, 2 or 5 groups; Restore asks, naming them, and
// Cancel leaves the load-out and the file as they were.
void LanguagesTest::restoreQuestion() {
  QFETCH(int, groups);
  const Words& words = *RunWords();
  testsupport::TempLoadFile file(1024, SomeBlocks(), 6);
  QVERIFY(file.Made());
  loadout::BlockSet original = SomeBlocks();
  // Pylons 1 to 5 are the left pylons of groups 0 to 4.
  for (const int pylon : PylonsOf(groups)) original[std::size_t(pylon - 1)] = Block({{0, 7, 1}});
  const testsupport::TempLoadFile originalFile(1024, original, 6);
  QVERIFY(originalFile.Made());
  std::filesystem::copy_file(originalFile.Path(), file.Path() + ".bak");
  testsupport::Editor editor;
  editor.StartAndRead(QString::fromStdString(file.Path()));

  editor.Answers().PressButton(words.Cancel);
  QVERIFY(ChooseFromMenu(editor, words.RestoreEntry));

  const auto& boxes = editor.Answers().Boxes();
  QCOMPARE(boxes.size(), std::size_t{1});
  QVERIFY2(boxes[0].Text.startsWith(
               words.RestoreQuestion.arg(QString::fromStdString(file.Path() + ".bak")) + '\n' +
               words.WillChange[RowOf(groups)] + '\n'),
           qPrintable(boxes[0].Text));
  QVERIFY(boxes[0].ButtonTexts.contains(words.RestoreButton));
  QCOMPARE(boxes[0].DefaultButton, words.RestoreButton);
  QVERIFY(editor.Document().Blocks() == SomeBlocks());
  QVERIFY(file.Bytes() == file.Original());
}

// Read's error, in the window's own words; Save's, with the reason the save met from the core;
// neither writes a byte.
void LanguagesTest::readAndSaveErrors() {
  const Words& words = *RunWords();
  testsupport::TempLoadFile file(1024, SomeBlocks(), 7);
  QVERIFY(file.Made());
  const QString path = QString::fromStdString(file.Path());
  testsupport::Editor editor;
  editor.StartAndRead(path);
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
  // No backup can be made where a folder has the backup's name.
  QVERIFY(std::filesystem::create_directory(file.Path() + ".bak"));
  editor.Answers().CloseBox();
  editor.ClickSave();
  QVERIFY(file.Bytes() == file.Original());

  // The changes discarded, Read meets a file that is gone.
  QVERIFY(std::filesystem::remove(file.Path()));
  editor.Answers().PressButton(words.Discard);
  editor.Answers().CloseBox();
  editor.Answers().CancelDialog();
  editor.ClickRead();

  const auto& boxes = editor.Answers().Boxes();
  QCOMPARE(boxes.size(), std::size_t{3});
  QCOMPARE(boxes[0].Caption, words.ErrorCaption);
  // The reason names the backup: the core's words, after the language's own.
  const QString saveFailed = words.WriteError.arg(path) + '\n' + words.NoBackup + path + ".bak ";
  QVERIFY2(boxes[0].Text.startsWith(saveFailed) && boxes[0].Text.size() > saveFailed.size(),
           qPrintable(boxes[0].Text));
  QCOMPARE(boxes[2].Caption, words.ErrorCaption);
  QCOMPARE(boxes[2].Text, words.ReadError);
  QVERIFY(editor.Answers().AllUsed());
}

void LanguagesTest::changesWindow() {
  const Words& words = *RunWords();
  testsupport::TempLoadFile file(1024, SomeBlocks(), 8);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(QString::fromStdString(file.Path()));
  editor.PressKey(Qt::Key_D, Qt::ControlModifier);
  ChangesWindow* window = TheChangesWindow();
  QVERIFY(window);
  QTRY_VERIFY(window->isVisible());
  QCOMPARE(window->windowTitle(), words.ChangesTitle);
  auto* label = window->findChild<QLabel*>();
  QVERIFY(label);
  QCOMPARE(label->text(), words.CompareWith);
  QCOMPARE(window->findChild<QPushButton*>("CloseButton")->text(), words.Close);
  QCOMPARE(ShownChanges(), words.NoChanges);

  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
  QCOMPARE(ShownChanges(), words.AddedLine);
  editor.ClickSave();
  QCOMPARE(ShownChanges(), words.NoChanges);
  auto* compare = window->findChild<QComboBox*>("CompareWith");
  QCOMPARE(compare->count(), 2);
  QCOMPARE(compare->itemText(1), words.Original);
  QVERIFY(file.Bytes() != file.Original());
}

void LanguagesTest::desktopEntry() {
  const Words& words = *RunWords();
  const QString language = RunLanguage();
  QCOMPARE(DesktopEntry("Name[" + language + "]"), words.DesktopName);
  QCOMPARE(DesktopEntry("GenericName[" + language + "]"), words.DesktopGenericName);
  QVERIFY(!DesktopEntry("Comment[" + language + "]").isEmpty());
  QVERIFY(DesktopEntry("Comment[" + language + "]") != DesktopEntry("Comment"));
  const QStringList keywords = DesktopEntry("Keywords[" + language + "]").split(';');
  QVERIFY2(keywords.contains("Quorix") && keywords.contains("wld") && keywords.size() == 7,
           qPrintable(keywords.join(';')));
  QCOMPARE(keywords.last(), QString());  // a list ends with its separator
}

// The shipped program's --help, which needs no display, in the language the environment
// asks for: LANGUAGE's list first (a language without a catalogue is passed over, English
// stops the search), then LC_ALL, LC_MESSAGES and LANG; "C" and "POSIX" messages stay English.
void LanguagesTest::programFollowsTheEnvironment_data() {
  QTest::addColumn<QStringList>("variables");
  QTest::addColumn<QString>("language");
  QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << "de";
  QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << "fr";
  QTest::newRow("LANG=ru_RU.UTF-8") << QStringList{"LANG=ru_RU.UTF-8"} << "ru";
  QTest::newRow("a country's own: fr_CA") << QStringList{"LANG=fr_CA.UTF-8"} << "fr";
  QTest::newRow("LANGUAGE=it:de, no Italian")
      << QStringList{"LANG=C.UTF-8", "LANGUAGE=it:de"} << "de";
  QTest::newRow("LANGUAGE=ru:de") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=ru:de"} << "ru";
  QTest::newRow("LANGUAGE=en:de, English first")
      << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << "en";
  QTest::newRow("LANGUAGE, but messages in C") << QStringList{"LANG=C", "LANGUAGE=de"} << "en";
  QTest::newRow("LANGUAGE, but messages in POSIX")
      << QStringList{"LC_ALL=POSIX", "LANGUAGE=de"} << "en";
  QTest::newRow("LC_MESSAGES over LANG")
      << QStringList{"LANG=C.UTF-8", "LC_MESSAGES=de_AT.UTF-8"} << "de";
  QTest::newRow("LC_MESSAGES over LANG=C")
      << QStringList{"LANG=C", "LC_MESSAGES=de_DE.UTF-8"} << "de";
  QTest::newRow("LC_ALL over LC_MESSAGES")
      << QStringList{"LC_ALL=C.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << "en";
  QTest::newRow("LC_ALL French") << QStringList{"LC_ALL=fr_FR.UTF-8", "LANG=en_GB.UTF-8"} << "fr";
  QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << "en";
  QTest::newRow("Italian only") << QStringList{"LANG=it_IT.UTF-8"} << "en";
}

void LanguagesTest::programFollowsTheEnvironment() {
  QFETCH(QStringList, variables);
  QFETCH(QString, language);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(name);
  for (const QString& variable : variables)
    environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(QWL_EDITOR_BINARY), {"--help"});
  QVERIFY(program.waitForFinished(60000));
  QCOMPARE(program.exitCode(), 0);
  const QString out = QString::fromUtf8(program.readAllStandardOutput());
  const QString expected = language == "en" ? EnglishUsage : Languages().at(language).Usage;
  QVERIFY2(out.startsWith(expected), qPrintable(out));
}

QWL_TEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
