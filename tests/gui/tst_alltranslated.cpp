// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the user meets goes through the translation: in the pseudo-language, every text of
// every window, of the context menu, of each kind of box and question and of the dialogs' titles
// is made of its marked texts. Weapon names, file names and numbers are the only texts that
// stay as they are. A failure names each text that does not carry the marks, and where it is.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <functional>

#include "forms/ChangesWindow.h"
#include "loadout/Catalogue.h"
#include "loadout/GroupLoadout.h"
#include "tests/support/Blocks.h"
#include "tests/support/ContextMenu.h"
#include "tests/support/Editor.h"
#include "tests/support/FolderContents.h"
#include "tests/support/MarkedTexts.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/WindowTexts.h"
#include "ui/Application.h"

using testsupport::Block;
using testsupport::Q;
using testsupport::ShownText;

namespace {

// Shows each window, the context menu and a set of provoked boxes and file dialogs under a
// recording pseudo-translator, gathers the texts they show and has testsupport::MarkCheck list
// those that do not carry the translator's marks. Each provoking function queues its answers on
// editor.Answers() before the step that raises the box, and hands over a Seen that collects box
// and dialog texts while they are up. AddExceptions then lets weapon names, file paths and the
// pasted word pass. Pseudo is set once in main to the translator installed there, which every
// MarkCheck is built from.
testsupport::RecordingPseudoTranslator* Pseudo = nullptr;

// The load-out every test here starts from; WeaponRefused replaces its block 0 and SavesOverOthers
// its block 1 to make the file differ.
loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[0] = Block({{0, 1, 1}});
  blocks[2] = Block({{0, 2, 3}, {1, 42, 2}});
  blocks[4] = Block({{0, 12, 1}});
  return blocks;
}

// Looks the text up through the installed translators, so with the pseudo-translator in place the
// result carries its marks; shown texts and button names are compared against these rather than
// plain English.
QString Tr(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

// The texts of what is up while a box or dialog waits for its answer.
struct Seen {
  // Collected across every box and dialog seen in a row, each labelled by where it came from, in
  // the order they came up.
  std::vector<ShownText> Texts;
  // Counts the visible message boxes found on each call of Box; boxesAndDialogs fails while it
  // stays zero, so a row whose box never came up cannot pass with no texts to check.
  int Boxes = 0;
  std::vector<std::string> Files;  // besides the load data file's, the files named
  // Scans all top-level widgets rather than one known box, so whichever QMessageBox is visible
  // when the answer fires is read; hidden ones are skipped, and a second visible box at that
  // moment would be counted and read as well.
  void Box() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (!box || !box->isVisible()) continue;
      ++Boxes;
      const std::vector<ShownText> texts = testsupport::TextsOf(*box);
      Texts.insert(Texts.end(), texts.begin(), texts.end());
    }
  }
  // Only the dialog's title is kept; on Windows it comes from the Title recorded by
  // ShownFileDialog, elsewhere from the dialog widget's own window title.
  void Dialog(const testsupport::ShownFileDialog& dialog) {
#ifdef _WIN32
    Texts.push_back({"file dialog title", dialog.Title});
#else
    Texts.push_back({"file dialog title", dialog.windowTitle()});
#endif
  }
};

// A box or dialog provoked from the window as a user meets it; `seen` is filled while it is up.
using Provoke = std::function<void(testsupport::Editor&, testsupport::TempLoadFile&, Seen&)>;

// One unsaved edit: pylon 3 is chosen and mark 4 clicked, which tst_changes shows as adding 05
// MK-82 to group 2.
void AddWeapon(testsupport::Editor& editor) {
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
}

// Opens the menu from the keyboard with Shift+F10 and clicks the entry only if its text is exactly
// `text`, which callers pass already translated; otherwise the menu is closed untouched, no box
// comes up and the row fails on seen.Boxes or on an unused answer.
void ChooseFromMenu(testsupport::Editor& editor, const QString& text) {
  editor.PressKey(Qt::Key_F10, Qt::ShiftModifier);
  QMenu* menu = testsupport::ContextMenu(editor);
  if (!menu || !menu->isVisible()) return;
  QAction* entry = testsupport::MenuEntry(*menu, text);
  if (entry && entry->text() == text)
    testsupport::ClickEntry(*menu, *entry);
  else
    menu->close();
}

// Captures seen by reference; the callback stays usable only while the Seen in boxesAndDialogs
// lives, which spans the whole row.
std::function<void()> BoxSeen(Seen& seen) {
  return [&seen] { seen.Box(); };
}

void ReadsTooShort(testsupport::Editor& editor, testsupport::TempLoadFile& file, Seen& seen) {
  // Cuts the 1024-byte file made in boxesAndDialogs to 500 bytes after it was read, so the next
  // Read meets a file too short.
  std::filesystem::resize_file(file.Path(), 500);
  editor.Answers().CloseBox(BoxSeen(seen));
  // AllUsed is later required for every queued answer, so this cancel must be taken too: after its
  // box the failed Read goes on to a file dialog.
  editor.Answers().CancelDialog();
  editor.ClickRead();
}

void ReadsText(testsupport::Editor& editor, testsupport::TempLoadFile& file, Seen& seen) {
  // Replaces the load data file's content with one line of text.
  testsupport::StoreFile(file.Path(), "notes, not a load data file\n");
  editor.Answers().CloseBox(BoxSeen(seen));
  editor.Answers().CancelDialog();
  editor.ClickRead();
}

void ReadsNothing(testsupport::Editor& editor, testsupport::TempLoadFile& file, Seen& seen) {
  // With the file gone, Read's box and then the Open dialog come up; the dialog's title is
  // recorded while it is up, then it is cancelled.
  std::filesystem::remove(file.Path());
  editor.Answers().CloseBox(BoxSeen(seen));
  editor.Answers().WhileNextDialogUp(
      [&seen](testsupport::ShownFileDialog& dialog) { seen.Dialog(dialog); });
  editor.Answers().CancelDialog();
  editor.ClickRead();
}

void WeaponRefused(testsupport::Editor& editor, testsupport::TempLoadFile& file, Seen& seen) {
  loadout::BlockSet full = SomeBlocks();
  std::vector<std::int16_t> ids;
  // Ids 100 to 131 make 32 entries, each with count 3, filling group 0, so the weapon added on
  // pylon 1 next is the 33rd and is refused with a box.
  for (std::int16_t id = 100; id < 132; ++id) ids.push_back(id);
  full[0] = testsupport::BlockOf(ids, std::vector<std::uint8_t>(32, 3));
  file.WriteBlocks(full);
  // The full block is written after the start and taken in by this Read, so the refusal is met on
  // the loaded data.
  editor.ClickRead();
  editor.ClickPylonLabel(1);
  // Queued only after the pylon is chosen, so the answer is left for the box the mark click
  // raises.
  editor.Answers().CloseBox(BoxSeen(seen));
  editor.ClickMark(4);
}

void SavesBeforeRead(testsupport::Editor& editor, testsupport::TempLoadFile&, Seen& seen) {
  // A second, empty load data file; its path goes into seen.Files so the Save box may name it
  // without failing the check, and it lives until this function returns, after the box has been
  // answered.
  testsupport::TempLoadFile other(1024, {}, 9);
  seen.Files.push_back(other.Path());
  editor.Answers().ChooseFile(Q(other.Path()));
  editor.Answers().WhileNextDialogUp(
      [&seen](testsupport::ShownFileDialog& dialog) { seen.Dialog(dialog); });
  // Ctrl+O opens the other file through the queued ChooseFile answer without reading it, so the
  // following Save meets a file that was never read.
  editor.PressKey(Qt::Key_O, Qt::ControlModifier);
  editor.Answers().CloseBox(BoxSeen(seen));
  editor.ClickSave();
}

void ReadsOverChanges(testsupport::Editor& editor, testsupport::TempLoadFile&, Seen& seen) {
  AddWeapon(editor);
  // The button is named as the pseudo-language shows it; Cancel keeps the edit and nothing is
  // read.
  editor.Answers().PressButton(Tr("Questions", "Cancel"), BoxSeen(seen));
  editor.ClickRead();
}

void ClosesOverChanges(testsupport::Editor& editor, testsupport::TempLoadFile&, Seen& seen) {
  AddWeapon(editor);
  editor.Answers().PressButton(Tr("Questions", "Cancel"), BoxSeen(seen));
  // Closing with an unsaved change asks first; Cancel keeps the window open.
  editor.Form1().close();
}

void SavesOverOthers(testsupport::Editor& editor, testsupport::TempLoadFile& file, Seen& seen) {
  AddWeapon(editor);
  loadout::BlockSet theirs = SomeBlocks();
  // A block the editor never read, written behind its back, so Save finds the file changed by
  // another writer.
  theirs[1] = Block({{7, 12, 1}});
  file.WriteBlocks(theirs);
  editor.Answers().PressButton(Tr("Questions", "Cancel"), BoxSeen(seen));
  editor.ClickSave();
}

void SavesWithoutBackup(testsupport::Editor& editor, testsupport::TempLoadFile& file, Seen& seen) {
  // A folder under the backup's name leaves no way to write the backup, so Save stops on a box.
  std::filesystem::create_directory(file.Path() + ".bak");
  AddWeapon(editor);
  editor.Answers().CloseBox(BoxSeen(seen));
  editor.ClickSave();
}

// The file is gone and a folder stands in its place: nothing can be written.
void SavesIntoAFolder(testsupport::Editor& editor, testsupport::TempLoadFile& file, Seen& seen) {
  AddWeapon(editor);
  std::filesystem::remove(file.Path());
  std::filesystem::create_directory(file.Path());
  editor.Answers().CloseBox(BoxSeen(seen));
  editor.ClickSave();
}

void RestoresOriginal(testsupport::Editor& editor, testsupport::TempLoadFile&, Seen& seen) {
  AddWeapon(editor);
  // This first Save makes the backup Restore original goes back to; the edit after it leaves the
  // restore something to change and ask about.
  editor.ClickSave();
  editor.ClickPylonLabel(5);
  editor.ClickMark(2);
  editor.Answers().PressButton(Tr("Questions", "Cancel"), BoxSeen(seen));
  // The entry is looked up translated, ellipsis included, as the menu shows it.
  ChooseFromMenu(editor, Tr("TForm1", "Restore original…"));
}

void RestoresNothing(testsupport::Editor& editor, testsupport::TempLoadFile& file, Seen& seen) {
  // A backup equal byte for byte to the file, so Restore original finds nothing to change and
  // answers with a box.
  std::filesystem::copy_file(file.Path(), file.Path() + ".bak");
  editor.Answers().CloseBox(BoxSeen(seen));
  ChooseFromMenu(editor, Tr("TForm1", "Restore original…"));
}

// The word a paste names as its weapon, which no weapon is called.
const QString Pasted = QStringLiteral("nonsense");

void PastesNonsense(testsupport::Editor& editor, testsupport::TempLoadFile&, Seen& seen) {
  // The clipboard holds a one-group load-out whose weapon is named Pasted; Ctrl+V refuses it with
  // a box that quotes the word back.
  QGuiApplication::clipboard()->setText("group 2\n  slot 0 racks 3 " + Pasted + "\n");
  editor.Answers().CloseBox(BoxSeen(seen));
  editor.PressKey(Qt::Key_V, Qt::ControlModifier);
}

void ImportsNonsense(testsupport::Editor& editor, testsupport::TempLoadFile& file, Seen& seen) {
  // Stored beside the load data file; the box shows this path with native separators, which
  // AddExceptions allows for.
  const std::string path = file.Directory() + "/load-out.txt";
  testsupport::StoreFile(path, "group 7\n");
  // The dialog watcher and the chosen file are both queued before Ctrl+Shift+I, the import key,
  // raises the dialog.
  editor.Answers().WhileNextDialogUp(
      [&seen](testsupport::ShownFileDialog& dialog) { seen.Dialog(dialog); });
  editor.Answers().ChooseFile(Q(path));
  editor.Answers().CloseBox(BoxSeen(seen));
  editor.PressKey(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
}

void ImportsNothing(testsupport::Editor& editor, testsupport::TempLoadFile& file, Seen& seen) {
  // Nothing is stored under this name, so the import stops on a box after the file is chosen.
  editor.Answers().ChooseFile(Q(file.Directory() + "/missing.txt"));
  editor.Answers().CloseBox(BoxSeen(seen));
  editor.PressKey(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
}

#ifndef _WIN32
void ExportsNowhere(testsupport::Editor& editor, testsupport::TempLoadFile& file, Seen& seen) {
  editor.Answers().WhileNextDialogUp(
      [&seen](testsupport::ShownFileDialog& dialog) { seen.Dialog(dialog); });
  // The folder gone is never made, so the export cannot write its file and shows a box.
  editor.Answers().ChooseFile(Q(file.Directory() + "/gone/load-out.txt"));
  editor.Answers().CloseBox(BoxSeen(seen));
  editor.PressKey(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
}
#endif

// What stays as it is in every language: the catalogue's weapons and the files' names.
void AddExceptions(testsupport::MarkCheck& check, const testsupport::TempLoadFile& file,
                   const std::vector<std::string>& others = {}) {
  // File names a row recorded itself, such as SavesBeforeRead's second file.
  for (const std::string& name : others) check.AddException(Q(name));
  for (int index = 0; index < loadout::WeaponCount; ++index) {
    check.AddException(QString::fromUtf8(loadout::WeaponName(index)));
    check.AddException(Q(loadout::WeaponText(index)));
    // WeaponLabel is called with index plus one while WeaponName and WeaponText take the index
    // itself; all three shown forms of each weapon pass.
    check.AddException(Q(loadout::WeaponLabel(index + 1)));
  }
  // Each of the file, its backup and its folder passes both whole and by its last path part, so a
  // full path and the bare file name at its end are both allowed.
  for (const std::string& name : {file.Path(), file.Path() + ".bak", file.Directory()}) {
    check.AddException(Q(name));
    check.AddException(Q(std::filesystem::path(name).filename().string()));
  }
  // As the windows show paths: with backslashes on Windows.
  for (const char* name : {"/load-out.txt", "/missing.txt", "/gone/load-out.txt"})
    check.AddException(QDir::toNativeSeparators(Q(file.Directory() + name)));
  // A word of the user's own load-out, quoted back as typed.
  check.AddException(Pasted);
}

// For unmarked {"a", "b"} the message ends with "marks:", then "  a" and "  b" on lines of their
// own.
QString Report(const QStringList& unmarked) {
  return "These texts do not carry the pseudo-language's marks:\n  " + unmarked.join("\n  ");
}

}  // namespace

// Lets QTest::addColumn and QFETCH carry the std::function as a row's data.
Q_DECLARE_METATYPE(Provoke)

class AllTranslatedTest : public QObject {
  Q_OBJECT

 private slots:
  void windowsAndMenu();
  void boxesAndDialogs_data();
  void boxesAndDialogs();
  void unmarkedTextsAreFound();
};

// The windows after some edits, one of them undone, so the menu names both steps; the Changes
// window lists what changed.
void AllTranslatedTest::windowsAndMenu() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 3);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  AddWeapon(editor);
  editor.ClickText(1);
  editor.ClickPylonLabel(2);
  editor.ClickMark(7);
  editor.ClickPylonLabel(5);
  editor.ClickMark(11);
  editor.PressKey(Qt::Key_Z, Qt::ControlModifier);
  editor.ClickText(2);

  // The main window's texts come first and each later window's are appended, so one check at the
  // end lists every unmarked text at once.
  std::vector<ShownText> texts = testsupport::TextsOf(editor.Form1());
  editor.PressKey(Qt::Key_F10, Qt::ShiftModifier);
  QMenu* menu = testsupport::ContextMenu(editor);
  QVERIFY(menu && menu->isVisible());
  const std::vector<ShownText> menuTexts = testsupport::TextsOf(*menu);
  texts.insert(texts.end(), menuTexts.begin(), menuTexts.end());
  menu->close();

  editor.PressKey(Qt::Key_F1);
  // QTRY_VERIFY polls until Help's window is shown rather than checking only once.
  QTRY_VERIFY(editor.Form2().isVisible());
  const std::vector<ShownText> helpTexts = testsupport::TextsOf(editor.Form2());
  texts.insert(texts.end(), helpTexts.begin(), helpTexts.end());

  // Form2 came forward on F1; Form1 is brought back so that Ctrl+D goes to the main window.
  editor.Form1().activateWindow();
  editor.PressKey(Qt::Key_D, Qt::ControlModifier);
  ChangesWindow* changes = testsupport::TheChangesWindow();
  QVERIFY(changes && changes->isVisible());
  // The Changes window fills its lines once pending events run; read before that, its texts could
  // be the old ones.
  QCoreApplication::processEvents();
  const std::vector<ShownText> changeTexts = testsupport::TextsOf(*changes);
  texts.insert(texts.end(), changeTexts.begin(), changeTexts.end());
  changes->close();

  // Only this file's exceptions; no row-recorded files exist here.
  testsupport::MarkCheck check(*Pseudo);
  AddExceptions(check, file);
  const QStringList unmarked = check.Unmarked(texts);
  QVERIFY2(unmarked.isEmpty(), qPrintable(Report(unmarked)));
}

// Each row runs one provoking function against a fresh file and editor.
void AllTranslatedTest::boxesAndDialogs_data() {
  QTest::addColumn<Provoke>("provoke");
  QTest::newRow("Read: the file too short") << Provoke(ReadsTooShort);
  QTest::newRow("Read: a text file") << Provoke(ReadsText);
  QTest::newRow("Read: no file, and the Open dialog") << Provoke(ReadsNothing);
  QTest::newRow("a 33rd weapon") << Provoke(WeaponRefused);
  QTest::newRow("Save before Read, after Open") << Provoke(SavesBeforeRead);
  QTest::newRow("unsaved changes on Read") << Provoke(ReadsOverChanges);
  QTest::newRow("unsaved changes on closing") << Provoke(ClosesOverChanges);
  QTest::newRow("another program's changes") << Provoke(SavesOverOthers);
  QTest::newRow("Save: no backup can be made") << Provoke(SavesWithoutBackup);
  QTest::newRow("Save: a folder in the file's place") << Provoke(SavesIntoAFolder);
  QTest::newRow("Restore original's question") << Provoke(RestoresOriginal);
  QTest::newRow("Restore original, nothing to restore") << Provoke(RestoresNothing);
  QTest::newRow("Paste: a load-out that does not parse") << Provoke(PastesNonsense);
  QTest::newRow("Import: a load-out that does not parse") << Provoke(ImportsNonsense);
  QTest::newRow("Import: no such file") << Provoke(ImportsNothing);
#ifndef _WIN32
  // Windows' own save dialog refuses a name in a missing folder itself and stays open.
  QTest::newRow("Export: no such folder") << Provoke(ExportsNowhere);
#endif
}

void AllTranslatedTest::boxesAndDialogs() {
  QFETCH(Provoke, provoke);
  // A fresh file and editor per row, so no row's edits or queued answers carry over into the next.
  testsupport::TempLoadFile file(1024, SomeBlocks(), 5);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  Seen seen;
  provoke(editor, file, seen);
  // Waits, retrying, until every queued answer has been taken; on failure it reports how many
  // boxes were seen and the last one's text, or an empty text if none came.
  QTRY_VERIFY2(editor.Answers().AllUsed(),
               qPrintable(QString("%1 boxes, the last: %2")
                              .arg(editor.Answers().Boxes().size())
                              .arg(editor.Answers().Boxes().empty()
                                       ? QString()
                                       : editor.Answers().Boxes().back().Text)));
  QVERIFY2(seen.Boxes > 0, "no box came up");
  testsupport::MarkCheck check(*Pseudo);
  AddExceptions(check, file, seen.Files);
  const QStringList unmarked = check.Unmarked(seen.Texts);
  QVERIFY2(unmarked.isEmpty(), qPrintable(Report(unmarked)));
}

// The check finds a text shown untranslated, one glued to a translated one, translated texts
// glued by what no translator saw and a blank filled with an untranslated text; it passes what
// only looks unmarked: a list joined by its translated separator, weapons, files, numbers.
void AllTranslatedTest::unmarkedTextsAreFound() {
  // Built through the translator, so undo, failed and undoStep carry marks; the only unmarked part
  // of failed is the file name filled in, which is an exception.
  const QString undo = Tr("TForm1", "Undo");
  const QString failed = Tr("TForm1", "Error writing file %1").arg("quorix4.wld");
  const QString undoStep = Tr("StepNames", "Undo %1").arg(Tr("StepNames", "Add weapon"));
  testsupport::MarkCheck check(*Pseudo);
  check.AddException("quorix4.wld");
  // A weapon-like text that passes only through this exception.
  check.AddException("05 MK-82");
  const std::vector<ShownText> texts{
      {"untranslated", "Add weapon"},
      {"glued", undo + " Add weapon"},
      {"two marked texts glued by a colon", undo + ": " + undo},
      {"a list joined by a marked comma", undo + Tr("ChangeSummary", ", ") + undo},
      {"blank filled in English", Tr("TForm1", "Error writing file %1").arg("no such file")},
      {"translated", failed + '\n' + undoStep},
      {"a weapon", "05 MK-82"},
      {"a number", "42"},
  };
  // Unmarked reports each failing text as its label, a colon and the text in double quotes, in the
  // order given; the four texts that pass are absent from the list.
  QCOMPARE(check.Unmarked(texts),
           (QStringList{"untranslated: \"Add weapon\"", "glued: \"" + undo + " Add weapon\"",
                        "two marked texts glued by a colon: \"" + undo + ": " + undo + '"',
                        "blank filled in English: \"" +
                            Tr("TForm1", "Error writing file %1").arg("no such file") + '"'}));
}

int main(int argc, char** argv) {
  // Test mode points QStandardPaths at test locations, so the runs keep away from the user's own
  // settings and files.
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication::setApplicationName("quorix-weapon-loader");
  ui::Application application(argc, argv);
  testsupport::RecordingPseudoTranslator pseudo;
  Pseudo = &pseudo;
  // Installed before any test runs, so every translate call, Tr here included, goes through the
  // recording translator.
  QCoreApplication::installTranslator(&pseudo);
  AllTranslatedTest test;
  // pseudo lives on the stack of main until qExec returns, so Pseudo stays valid through every
  // test.
  return QTest::qExec(&test, argc, argv);
}

#include "tst_alltranslated.moc"
