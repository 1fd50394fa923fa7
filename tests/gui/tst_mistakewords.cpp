// SPDX-License-Identifier: GPL-3.0-or-later
// A load-out's mistakes in the user's language, run under LANG=de_DE.UTF-8 and ru_RU.UTF-8: a
// paste, an import and a drop of a load-out that does not read show the window's own words,
// with the line, the column and the load-out's words in place, and change no byte of the file.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>

#include "tests/support/BlockText.h"
#include "tests/support/Blocks.h"
#include "tests/support/Drag.h"
#include "tests/support/Editor.h"
#include "tests/support/FolderContents.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowTexts.h"

using testsupport::Q;

namespace {

// The file the window opens: group 1 holds one slot and group 2 two, and every case ends by
// checking that these blocks are still exactly what the window shows.
loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[1] = testsupport::Block({{0, 4, 3}});
  blocks[2] = testsupport::Block({{0, 2, 3}, {1, 42, 2}});
  return blocks;
}

/** the language the tests' environment asks for, from LANG */
QString RunLanguage() { return qEnvironmentVariable("LANG").left(2); }

// One text in each language the test runs in.
struct Words {
  QString German;
  QString Russian;
  // Gives the Russian text only when LANG starts with "ru" and the German text for anything else,
  // so a run under a third language would silently compare German; the check at the start of the
  // test is what refuses that.
  QString Here() const { return RunLanguage() == "ru" ? Russian : German; }
};

const Words Caption{"FEHLER", "ОШИБКА"};
const Words CannotPaste{"Die Zwischenablage kann nicht eingefügt werden\n",
                        "Не удаётся вставить из буфера обмена\n"};
// The German phrase comes after the path and ends in the newline, while the Russian one comes
// before it, so FirstLine places the path differently and adds the newline itself for Russian.
const Words CannotImport{" kann nicht importiert werden\n", "Не удаётся импортировать "};

// How the load-out reaches the window.
enum class Way { Paste, Import, Drop };

struct Case {
  Way How;
  std::string Loadout;
  // The tail is compared whole, appended to FirstLine, so a message that is cut short or has extra
  // words fails.
  Words Mistake;  // the box's text after its first line
};

// The slot's "code" "04" and its "id" 5 disagree, and the row below expects the code's own ID, 4,
// to be named.
const char* const JsonSlot =
    R"({"format": "quorix-loadout", "version": 1, "groups": [{"group": 2, "slots": [)"
    R"({"slot": 1, "racks": 3, "id": 5, "code": "04"}]}]})";

// What the box says first: what could not be done, with the load-out's file.
QString FirstLine(Way how, const QString& path) {
  // A paste names no file, so its first line carries no path; for an import or a drop it reads
  // "PATH kann nicht importiert werden\n" in German and "Не удаётся импортировать PATH\n" in
  // Russian.
  if (how == Way::Paste) return CannotPaste.Here();
  if (RunLanguage() == "ru") return CannotImport.Russian + path + "\n";
  return path + CannotImport.German;
}

}  // namespace

// Registers Case with Qt's meta-type system so it can be a QTest column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(Case)

class MistakeWords : public QObject {
  Q_OBJECT

 private slots:
  void refusalSpeaksTheLanguage_data();
  void refusalSpeaksTheLanguage();
};

void MistakeWords::refusalSpeaksTheLanguage_data() {
  QTest::addColumn<Case>("which");
  // Columns count from 1: "slot 0 racks 3 " is 15 characters, so the name the message is about
  // starts at column 16.
  QTest::newRow("Paste: a weapon name near three")
      << Case{Way::Paste,
              "group 1\nslot 0 racks 3 AGM-65Z\n",
              {"Zeile 2, Spalte 16: keine Waffe heißt \"AGM-65Z\"; meinten Sie \"AGM-65B\" (04), "
               "\"AGM-65A\" (12) oder \"AGM-65D\" (13)?",
               "Строка 2, столбец 16: нет оружия с названием «AGM-65Z»; возможно, имелось в виду "
               "«AGM-65B» (04), «AGM-65A» (12) или «AGM-65D» (13)?"}};
  QTest::newRow("Paste: a group number out of range")
      << Case{Way::Paste,
              "# one group\ngroup 9\n",
              {"Zeile 2, Spalte 7: Gruppennummer von 0 bis 4 erwartet, \"9\" gefunden",
               "Строка 2, столбец 7: ожидался номер группы от 0 до 4, найдено «9»"}};
  // One pylon is "Pylon", two are "Pylone": the plural forms counted by the group's pylons.
  QTest::newRow("Paste: pylon 5 given other pylons")
      << Case{Way::Paste,
              "group 4  pylons 4 6\n",
              {"Zeile 1, Spalte 10: Gruppe 4 hat den Pylon 5, nicht 4 6",
               "Строка 1, столбец 10: группа 4 — это пилон 5, а не 4 6"}};
  // The message shows the group's own pair as "[2, 8]" but the given pair compactly as "[3,7]",
  // even though the file writes "[3, 7]".
  QTest::newRow("Import: JSON giving a pair other pylons")
      << Case{Way::Import,
              R"({"format": "quorix-loadout", "version": 1, "groups": [{"group": 1, )"
              R"("pylons": [3, 7], "slots": []}]})",
              {"Zeile 1, Spalte 78: Gruppe 1 hat die Pylone [2, 8], nicht [3,7]",
               "Строка 1, столбец 78: группа 1 — это пилоны [2, 8], а не [3,7]"}};
  QTest::newRow("Paste: an escape sequence")
      << Case{Way::Paste,
              "group 1\nslot 0 racks 3 \x1b[2J\n",
              {"Zeile 2, Spalte 16: unerwartetes Steuerzeichen \\x1b; eine Beladung ist reiner "
               "Text",
               "Строка 2, столбец 16: неожиданный управляющий байт \\x1b; подвеска — это простой "
               "текст"}};
  QTest::newRow("Import: a name two weapons share")
      << Case{Way::Import,
              "group 1\nslot 0 racks 3 300 Gal Tank\n",
              {"Zeile 2, Spalte 16: \"300 Gal Tank\" ist der Name von 2 Waffen (48, B4); geben Sie "
               "den Code an",
               "Строка 2, столбец 16: «300 Gal Tank» — название 2 видов оружия (48, B4); укажите "
               "код"}};
  // The two-space indent moves the name to column 18; all nine codes must appear in the list, none
  // left out.
  QTest::newRow("Import: a name nine weapons share")
      << Case{Way::Import,
              "group 3\n  slot 2 racks 1 Weapon Rack\n",
              {"Zeile 2, Spalte 18: \"Weapon Rack\" ist der Name von 9 Waffen (92, B9, BE, BF, C0, "
               "C4, C5, C6, C7); geben Sie den Code an",
               "Строка 2, столбец 18: «Weapon Rack» — название 9 видов оружия (92, B9, BE, BF, C0, "
               "C4, C5, C6, C7); укажите код"}};
  QTest::newRow("Import: JSON whose code and id disagree")
      << Case{Way::Import,
              JsonSlot,
              {"Zeile 1, Spalte 119: Code \"04\" ist ID 4, nicht 5",
               "Строка 1, столбец 119: код \"04\" — это ID 4, а не 5"}};
  QTest::newRow("Import: JSON with a comma too many")
      << Case{Way::Import,
              "{\n  \"format\": \"quorix-loadout\",\n}",
              {"Zeile 3, Spalte 1: unerwartetes \"}\" im JSON-Text",
               "Строка 3, столбец 1: неожиданное «}» в тексте JSON"}};
  // "# caf" is 5 characters, so the byte that is no text sits at column 6.
  QTest::newRow("Import: a byte that is no text")
      << Case{Way::Import,
              "group 1\n# caf\xe9\n",
              {"Zeile 2, Spalte 6: unerwartet: \\xe9, kein Text; eine Beladung ist reiner Text in "
               "UTF-8 oder in UTF-16 mit Byte-Order-Mark",
               "Строка 2, столбец 6: неожиданно: \\xe9 — это не текст; подвеска — это простой "
               "текст в UTF-8 или в UTF-16 с меткой порядка байтов"}};
  QTest::newRow("Drop: a word after the group number")
      << Case{Way::Drop,
              "group 4 five\n",
              {"Zeile 1, Spalte 9: unerwartetes \"five\" nach der Gruppennummer",
               "Строка 1, столбец 9: неожиданное «five» после номера группы"}};
}

void MistakeWords::refusalSpeaksTheLanguage() {
  QFETCH(Case, which);
  // Without this guard, a run under another LANG would check every case against the German texts.
  QVERIFY2(RunLanguage() == "de" || RunLanguage() == "ru", "runs in German or Russian only");
  testsupport::TempLoadFile file(1024, SomeBlocks(), 4);
  QVERIFY(file.Made());
  const std::string path = file.Directory() + "/mistake.txt";
  // A paste takes its text from the clipboard, so only an import or a drop writes mistake.txt
  // beside the load data file.
  if (which.How != Way::Paste) QVERIFY(testsupport::StoreFile(path, which.Loadout));
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  editor.Form1().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&editor.Form1()));
  editor.ClickPylonLabel(3);
  // No box has come up yet, so the single box checked later comes from the refusal alone.
  QVERIFY(editor.Answers().Boxes().empty());

  // Queued answers: an import first gets mistake.txt chosen in its dialog, then every way closes
  // the one box that is expected.
  if (which.How == Way::Import) editor.Answers().ChooseFile(Q(path));
  editor.Answers().CloseBox();
  switch (which.How) {
    case Way::Paste:
      QApplication::clipboard()->setText(Q(which.Loadout));
      editor.PressKey(Qt::Key_V, Qt::ControlModifier);
      break;
    case Way::Import: editor.PressKey(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier); break;
    case Way::Drop: QVERIFY(testsupport::DropFile(editor.Form1(), path).DropAccepted); break;
  }

  // Polls until every queued answer is used, since the box may come up only after further events
  // are processed.
  QTRY_VERIFY(editor.Answers().AllUsed());
  testsupport::VerifyOnlyBox(editor.Answers(), Caption.Here(),
                             FirstLine(which.How, Q(path)) + which.Mistake.Here());
  // VerifyOnlyBox can only return from itself, so this stops the test once its check has failed
  // instead of piling up more failures.
  if (QTest::currentTestFailed()) return;
  QCOMPARE(testsupport::Describe(editor.Document().Blocks()), testsupport::Describe(SomeBlocks()));
  // Neither the label click nor the refused load-out left an undo step.
  QVERIFY(!editor.Document().CanUndo());
  QVERIFY(file.Bytes() == file.Original());
  // No backup or temporary file may be left: the folder holds only the load data file, plus
  // mistake.txt when an import or a drop wrote it.
  const std::vector<std::string> files =
      which.How == Way::Paste ? std::vector<std::string>{"quorix4.wld"}
                              : std::vector<std::string>{"mistake.txt", "quorix4.wld"};
  QCOMPARE(testsupport::FolderEntries(file.Directory()), files);
}

QWL_TEST_MAIN(MistakeWords)

#include "tst_mistakewords.moc"
