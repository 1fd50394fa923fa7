// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a German Windows that sets no LANG, as Windows never does: the language comes
// from Windows' own list of display languages, and Qt's own buttons are German too, from the
// catalogue built into the program. Windows' (under Wine): a batch file clears LANG and LC_*
// before the test starts, in a Wine started in German.
#include <QPushButton>
#include <QTest>

#include "tests/support/Blocks.h"
#include "tests/support/Editor.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "ui/Translations.h"

using testsupport::Block;

class WindowsLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void germanWindowsWithoutLang();
};

void WindowsLanguageTest::germanWindowsWithoutLang() {
  for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES"})
    QVERIFY2(qEnvironmentVariable(name).isEmpty(), name);
  QVERIFY2(ui::MessageLanguages().value(0).startsWith("de"),
           qPrintable(ui::MessageLanguages().join(' ')));

  loadout::BlockSet blocks{};
  blocks[2] = Block({{0, 2, 3}});
  testsupport::TempLoadFile file(1024, blocks, 3);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(QString::fromStdString(file.Path()));
  QCOMPARE(editor.Form1().windowTitle(), QString("Quorix 4.0 - Waffenlader[*]"));
  QCOMPARE(editor.Button("Button1")->text(), QString("Lesen"));
  QCOMPARE(editor.Form2().windowTitle(), QString("Hilfe"));

  // Read with a change unsaved asks, with our buttons and Qt's own one for the details.
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
  editor.Answers().PressButton("Abbrechen");
  editor.ClickRead();
  const auto& boxes = editor.Answers().Boxes();
  QCOMPARE(boxes.size(), std::size_t{1});
  QCOMPARE(boxes[0].Caption, QString("Quorix 4.0 - Waffenlader"));
  QStringList buttons = boxes[0].ButtonTexts;
  buttons.sort();
  QCOMPARE(buttons,
           QStringList({"&Speichern", "&Verwerfen", "Abbrechen", "Details einblenden..."}));
  QCOMPARE(file.Bytes(), file.Original());
}

QWL_TEST_MAIN(WindowsLanguageTest)
#include "tst_windowslanguage.moc"
