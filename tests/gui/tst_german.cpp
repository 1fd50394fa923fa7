// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in German, run under LANG=de_DE.UTF-8: the buttons, the help text, a question,
// an error box and the file dialog (its title, and Qt's own texts from Qt's catalogue) as the
// user sees them; and the real program choosing its language from the environment.
#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "tests/support/Blocks.h"
#include "tests/support/Editor.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"

using testsupport::Block;

namespace {

loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[2] = Block({{0, 2, 3}});
  return blocks;
}

QString ActionText(QWidget& window, const QKeySequence& keys) {
  for (QAction* action : window.actions())
    if (action->shortcuts().contains(keys)) return action->text();
  return {};
}

const QString GermanUsage = QStringLiteral("Aufruf: quorix-weapon-loader [DATEI]\n");

}  // namespace

class GermanTest : public QObject {
  Q_OBJECT

 private slots:
  void windowsSpeakGerman();
  void questionAndErrorBoxAreGerman();
  void programFollowsTheEnvironment_data();
  void programFollowsTheEnvironment();
};

void GermanTest::windowsSpeakGerman() {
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

  QCOMPARE(dialogTitle, QString("Datei quorix4.wld auswählen"));
  QCOMPARE(filter, QString("Quorix-4.0-Waffenladedaten (*.WLD)"));
  QCOMPARE(qtOwnLabel, QString("Datei&name:"));
  QCOMPARE(editor.Form1().windowTitle(), QString("Quorix 4.0 - Waffenlader[*]"));
  QCOMPARE(editor.Button("Button1")->text(), QString("Lesen"));
  QCOMPARE(editor.Button("Button2")->text(), QString("Speichern"));
  QCOMPARE(editor.Button("Button3")->text(), QString("Übernehmen"));
  QCOMPARE(editor.Box(3, 2)->accessibleName(), QString("Pylon 3, Aufhängung 2"));

  QCOMPARE(editor.Form2().windowTitle(), QString("Hilfe"));
  auto* memo = editor.Form2().findChild<QPlainTextEdit*>("Memo1");
  QVERIFY(memo);
  QVERIFY2(memo->toPlainText().startsWith("QUORIX 4.0 Waffenlader v1.0\n\nKurze Einführung\n"),
           qPrintable(memo->toPlainText()));
  QCOMPARE(editor.Form2().findChild<QPushButton*>("Button1")->text(), QString("OK"));

  // The undo step's name in German too, for the key and in the context menu alike.
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
  QCOMPARE(ActionText(editor.Form1(), QKeySequence(Qt::CTRL | Qt::Key_Z)),
           QString("Waffe hinzufügen rückgängig machen"));
  editor.PressKey(Qt::Key_F10, Qt::ShiftModifier);
  auto* menu = editor.Form1().findChild<QMenu*>("ContextMenu");
  QVERIFY(menu && menu->isVisible());
  QCOMPARE(ActionText(*menu, QKeySequence(Qt::CTRL | Qt::Key_Z)),
           QString("Waffe hinzufügen rückgängig machen"));
  menu->close();
}

void GermanTest::questionAndErrorBoxAreGerman() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 5);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(QString::fromStdString(file.Path()));
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);

  // Read with unsaved changes asks; Discard drops them, and the Read that follows fails on a
  // file that is gone, with its error box and then the dialog.
  QVERIFY(std::remove(file.Path().c_str()) == 0);
  editor.Answers().PressButton("&Verwerfen");
  editor.Answers().CloseBox();
  editor.Answers().CancelDialog();
  editor.ClickRead();

  const auto& boxes = editor.Answers().Boxes();
  QCOMPARE(boxes.size(), std::size_t{2});
  QCOMPARE(boxes[0].Caption, QString("Quorix 4.0 - Waffenlader"));
  QCOMPARE(boxes[0].Text,
           "Die Beladung hat Änderungen, die nicht gespeichert sind.\nÄnderungen in 1 Gruppe: "
           "Pylone 3 und 7\nVor dem Lesen in " +
               QString::fromStdString(file.Path()) + " speichern?");
  QStringList buttons = boxes[0].ButtonTexts;  // in whatever order the platform lays them out
  // Qt's own button that shows the changes' lines, in Qt's words: not ours to check.
  buttons.removeIf([](const QString& text) { return text.contains("Details"); });
  buttons.sort();
  QCOMPARE(buttons, QStringList({"&Speichern", "&Verwerfen", "Abbrechen"}));
  // The lines behind Show Details…, in German under the German question.
  QCOMPARE(boxes[0].Details,
           QString("Gruppe 2 (Pylone 3 und 7): 05 MK-82 hinzugefügt, Aufhängungen 3"));
  QCOMPARE(boxes[0].DefaultButton, QString("&Speichern"));
  QCOMPARE(boxes[0].EscapeButton, QString("Abbrechen"));
  QCOMPARE(boxes[1].Caption, QString("FEHLER"));
  QCOMPARE(boxes[1].Text, QString("Fehler beim Lesen der Datei quorix4.wld\nWählen Sie "
                                  "quorix4.wld und klicken Sie auf Lesen"));
  QVERIFY(editor.Answers().AllUsed());
}

// The shipped program's --help, which needs no display, in the language the environment
// asks for: LANGUAGE's list first (a language without a catalogue is passed over, English
// stops the search), then LC_ALL, LC_MESSAGES and LANG; "C" and "POSIX" messages stay English.
void GermanTest::programFollowsTheEnvironment_data() {
  QTest::addColumn<QStringList>("variables");
  QTest::addColumn<bool>("german");
  QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << true;
  QTest::newRow("LANGUAGE=fr:de, no French")
      << QStringList{"LANG=C.UTF-8", "LANGUAGE=fr:de"} << true;
  QTest::newRow("LANGUAGE=en:de, English first")
      << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << false;
  QTest::newRow("LANGUAGE, but messages in C") << QStringList{"LANG=C", "LANGUAGE=de"} << false;
  QTest::newRow("LANGUAGE, but messages in POSIX")
      << QStringList{"LC_ALL=POSIX", "LANGUAGE=de"} << false;
  QTest::newRow("LC_MESSAGES over LANG")
      << QStringList{"LANG=C.UTF-8", "LC_MESSAGES=de_AT.UTF-8"} << true;
  // Messages are asked for in German though the rest of the locale is C, where Qt alone would
  // find no language.
  QTest::newRow("LC_MESSAGES over LANG=C")
      << QStringList{"LANG=C", "LC_MESSAGES=de_DE.UTF-8"} << true;
  QTest::newRow("LC_ALL over LC_MESSAGES")
      << QStringList{"LC_ALL=C.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << false;
  QTest::newRow("LC_ALL German") << QStringList{"LC_ALL=de_DE.UTF-8", "LANG=en_GB.UTF-8"} << true;
  QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << false;
  QTest::newRow("French only") << QStringList{"LANG=fr_FR.UTF-8"} << false;
}

void GermanTest::programFollowsTheEnvironment() {
  QFETCH(QStringList, variables);
  QFETCH(bool, german);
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
  if (german)
    QVERIFY2(out.startsWith(GermanUsage), qPrintable(out));
  else
    QVERIFY2(out.startsWith("Usage: quorix-weapon-loader [FILE]\nEdits the weapon"),
             qPrintable(out));
}

QWL_TEST_MAIN(GermanTest)
#include "tst_german.moc"
