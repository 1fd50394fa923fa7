// SPDX-License-Identifier: GPL-3.0-or-later
// What each command tells when it has worked: a notice over the banner, in the user's language,
// that covers no control and goes again; and the rack boxes as the block holds them after
// Update and Read. Run in English and, under LANG=de_DE.UTF-8, fr_FR.UTF-8 or ru_RU.UTF-8, in
// German, French or Russian.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "tests/support/Blocks.h"
#include "tests/support/Drag.h"
#include "tests/support/Editor.h"
#include "tests/support/FolderContents.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowState.h"
#include "ui/CheckListBox.h"
#include "ui/Notice.h"

using testsupport::Block;

namespace {

// ClickMark and ClickText take this value as a list row, while ThreeGroups stores MK82 + 1 = 5 in
// the block. The two must move together if the catalogue order changes.
constexpr int MK82 = 4;  // the catalogue index of "05     MK-82"

// Three groups hold weapons: pylons 1 and 9, pylons 3 and 7 (MK-82 on three racks), pylon 5.
loadout::BlockSet ThreeGroups() {
  // Value-initialised, so groups 1 and 3 stay empty. Only indices 0, 2 and 4 get weapons, which is
  // why the Read case expects "3 groups hold weapons".
  loadout::BlockSet blocks{};
  blocks[0] = Block({{0, 1, 1}});
  // The group of pylons 3 and 7 holds two entries. The second carries MK82 + 1 with 3, the three
  // racks that show as the six boxes Pylon31 to Pylon73 and that the Update cases count down from.
  blocks[2] = Block({{0, 2, 3}, {1, MK82 + 1, 3}});
  blocks[4] = Block({{0, 9, 1}});
  return blocks;
}

/** one text in each language the tests run in */
struct Said {
  // Each text is UTF-8, with no-break spaces before French punctuation. InRunLanguage decodes
  // whichever one it picks.
  const char* English;
  const char* German;
  const char* French;
  const char* Russian;
};

/** the text in the language the tests' environment asks for, from LANG */
QString InRunLanguage(const Said& said) {
  // Only the first two letters count: "de_DE.UTF-8" gives "de". An unset LANG, "C" or any other
  // language falls through to English.
  const QString language = qEnvironmentVariable("LANG").left(2);
  const char* text = language == "de"   ? said.German
                     : language == "fr" ? said.French
                     : language == "ru" ? said.Russian
                                        : said.English;
  return QString::fromUtf8(text);
}

// This local helper turns the support classes' std::string paths into the QStrings the editor
// takes.
QString Q(const std::string& text) { return QString::fromStdString(text); }

/** the editor on a read file, with what a case needs beside it */
struct Session {
  // Members are built in declaration order, so the file exists before the editor starts, and the
  // editor is destroyed first. Each test must check File.Made() before reading it.
  testsupport::TempLoadFile File{1024, ThreeGroups(), 27};
  testsupport::Editor Editor;
  // Export writes here and the Import cases read the same path back, so both cases meet at one
  // file beside the load data file.
  std::string Exported() const { return File.Beside("quorix4.txt"); }

  // This selects the group of pylons 3 and 7 and clicks the mark on row 5. The notice cases expect
  // it to report MK-84 added there with 3 racks.
  void AddWeapon() {
    Editor.ClickPylonLabel(3);
    Editor.ClickMark(5);
  }
  void Export() {
    // The file answer is set before the key press that opens the dialog, so the dialog finds it
    // waiting.
    Editor.Answers().ChooseFile(Q(Exported()));
    Editor.PressKey(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  }
  // From the context menu, as the user chooses it: there is no key for it.
  void RestoreOriginal() {
    // The confirmation is answered with the localised button text, mnemonic "&" included. It is
    // set before the menu click because the question comes up inside that click.
    Editor.Answers().PressButton(
        InRunLanguage({"&Restore", "&Wiederherstellen", "&Restaurer", "&Восстановить"}));
    TForm1& form = Editor.Form1();
    // The menu is asked for by a synthetic event at a fixed point. mapToGlobal gives the matching
    // screen position, so the local and global positions agree.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(380, 60),
                            form.mapToGlobal(QPoint(380, 60)));
    QApplication::sendEvent(&form, &event);
    // If no menu was built, nothing is chosen. The case then fails on the notice text instead of
    // crashing here.
    auto* menu = form.findChild<QMenu*>("ContextMenu");
    if (!menu) return;
    // The entry is matched exactly, including the single ellipsis character, in the run's
    // language.
    const QString entry = InRunLanguage({"Restore original…", "Original wiederherstellen…",
                                         "Restaurer l'original…", "Восстановить оригинал…"});
    // Each entry whose text matches is clicked at the centre of its own geometry, as a user's
    // mouse would.
    for (QAction* action : menu->actions())
      if (action->text() == entry)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    // Whatever the click posted runs now, so the notice is in place before the case checks it.
    QCoreApplication::processEvents();
  }
};

// Tag names the data row. Act runs on a session that has already read the file. Notice is the text
// expected afterwards.
struct NoticeCase {
  const char* Tag;
  std::function<void(Session&)> Act;
  Said Notice;
};

const std::vector<NoticeCase>& NoticeCases() {
  // This is built once on first call. The _data slot and the test both index this same vector, so
  // a row number means the same case in each.
  static const std::vector<NoticeCase> Cases{
      {"Read",
       [](Session&) {},
       {"Read quorix4.wld: 3 groups hold weapons", "quorix4.wld gelesen: 3 Gruppen haben Waffen",
        "quorix4.wld lu\u00a0: 3 groupes portent des armes",
        "Прочитан файл quorix4.wld: оружие есть в 3 группах"}},
      {"first Save, which keeps the original",
       [](Session& s) {
         // An edit is needed first, or Save has nothing to write. The first save is the one that
         // makes the backup.
         s.AddWeapon();
         s.Editor.ClickSave();
       },
       {"Saved quorix4.wld; the original is in quorix4.wld.bak",
        "quorix4.wld gespeichert; das Original ist in quorix4.wld.bak",
        "quorix4.wld enregistré\u00a0; l'original est dans quorix4.wld.bak",
        "Файл quorix4.wld сохранён; оригинал находится в quorix4.wld.bak"}},
      {"later Save",
       [](Session& s) {
         s.AddWeapon();
         s.Editor.ClickSave();
         // A second edit after the first save. Ctrl+S then saves again, and since the backup
         // already exists the notice names only the file.
         s.Editor.ClickMark(6);
         s.Editor.PressKey(Qt::Key_S, Qt::ControlModifier);
       },
       {"Saved quorix4.wld", "quorix4.wld gespeichert", "quorix4.wld enregistré",
        "Файл quorix4.wld сохранён"}},
      {"a weapon checked",
       [](Session& s) { s.AddWeapon(); },
       {"MK-84 added to pylons 3 and 7: 3 racks",
        "MK-84 auf Pylone 3 und 7 geladen: 3 Aufhängungen",
        "MK-84 ajouté sur les pylônes 3 et 7\u00a0: 3 attaches",
        "MK-84 добавлено (пилоны 3 и 7): 3 держателя"}},
      {"a weapon unchecked",
       [](Session& s) {
         // Clicking the MK-82 mark in a group that carries it unchecks it, which removes it from
         // both pylons.
         s.Editor.ClickPylonLabel(3);
         s.Editor.ClickMark(MK82);
       },
       {"MK-82 removed from pylons 3 and 7", "MK-82 von Pylone 3 und 7 entfernt",
        "MK-82 n'est plus sur les pylônes 3 et 7", "MK-82 снято (пилоны 3 и 7)"}},
      {"Update of a loaded weapon",
       [](Session& s) {
         s.Editor.ClickPylonLabel(3);
         // ClickText selects the weapon without toggling its mark. Toggling the third rack box
         // then takes the count from 3 to 2, as the notice says.
         s.Editor.ClickText(MK82);
         s.Editor.ClickBox(3, 3);
         s.Editor.ClickUpdate();
       },
       {"MK-82 on pylons 3 and 7: 2 racks", "MK-82 auf Pylone 3 und 7: 2 Aufhängungen",
        "MK-82 sur les pylônes 3 et 7\u00a0: 2 attaches", "MK-82 (пилоны 3 и 7): 2 держателя"}},
      {"Update to the count the slot has",
       [](Session& s) {
         // No box is touched, so Update offers the count the slot already has: 3 racks.
         s.Editor.ClickPylonLabel(3);
         s.Editor.ClickText(MK82);
         s.Editor.ClickUpdate();
       },
       {"Update changed nothing: MK-82 on pylons 3 and 7 has 3 racks already",
        "„Übernehmen“ hat nichts geändert: MK-82 auf Pylone 3 und 7 hat schon 3 Aufhängungen",
        "«\u00a0Appliquer\u00a0» n'a rien changé\u00a0: MK-82 sur les pylônes 3 et 7 a déjà 3 "
        "attaches",
        "«Применить» ничего не изменило: у MK-82 (пилоны 3 и 7) уже 3 держателя"}},
      {"Update of a weapon the group does not carry",
       [](Session& s) {
         // The group of pylon 5 does not carry MK-82, so Update refuses even though a box was set.
         s.Editor.ClickPylonLabel(5);
         s.Editor.ClickText(MK82);
         s.Editor.ClickBox(5, 1);
         s.Editor.ClickUpdate();
       },
       {"Update changed nothing: MK-82 is not loaded on pylon 5",
        "„Übernehmen“ hat nichts geändert: MK-82 ist nicht auf Pylon 5 geladen",
        "«\u00a0Appliquer\u00a0» n'a rien changé\u00a0: MK-82 n'est pas chargé sur le pylône 5",
        "«Применить» ничего не изменило: MK-82 нет в подвеске (пилон 5)"}},
      {"Update with no weapon selected",
       [](Session& s) {
         // Selecting a group without a weapon leaves Update nothing to apply.
         s.Editor.ClickPylonLabel(3);
         s.Editor.ClickUpdate();
       },
       {"Update changed nothing: no weapon is selected",
        "„Übernehmen“ hat nichts geändert: keine Waffe ist ausgewählt",
        "«\u00a0Appliquer\u00a0» n'a rien changé\u00a0: aucune arme n'est sélectionnée",
        "«Применить» ничего не изменило: оружие не выбрано"}},
      {"Undo",
       [](Session& s) {
         s.AddWeapon();
         // Ctrl+Z undoes AddWeapon. The notice names the undone step and its weapon.
         s.Editor.PressKey(Qt::Key_Z, Qt::ControlModifier);
       },
       {"Undone: Add weapon, MK-84 on pylons 3 and 7",
        "Rückgängig gemacht: Waffe hinzufügen, MK-84 auf Pylone 3 und 7",
        "Annulé\u00a0: Ajout d'une arme, MK-84 sur les pylônes 3 et 7",
        "Отменено: «Добавление оружия», MK-84 (пилоны 3 и 7)"}},
      {"Redo",
       [](Session& s) {
         s.AddWeapon();
         s.Editor.PressKey(Qt::Key_Z, Qt::ControlModifier);
         // Ctrl+Shift+Z redoes the step Ctrl+Z just undid.
         s.Editor.PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
       },
       {"Redone: Add weapon, MK-84 on pylons 3 and 7",
        "Wiederholt: Waffe hinzufügen, MK-84 auf Pylone 3 und 7",
        "Rétabli\u00a0: Ajout d'une arme, MK-84 sur les pylônes 3 et 7",
        "Повторено: «Добавление оружия», MK-84 (пилоны 3 и 7)"}},
      {"Undo of a Paste",
       [](Session& s) {
         // Copy from pylons 3 and 7, paste over pylon 5, then undo. The notice names the replaced
         // group, not the source.
         s.Editor.ClickPylonLabel(3);
         s.Editor.PressKey(Qt::Key_C, Qt::ControlModifier);
         s.Editor.ClickPylonLabel(5);
         s.Editor.PressKey(Qt::Key_V, Qt::ControlModifier);
         s.Editor.PressKey(Qt::Key_Z, Qt::ControlModifier);
       },
       {"Undone: Replace group, pylon 5", "Rückgängig gemacht: Gruppe ersetzen, Pylon 5",
        "Annulé\u00a0: Remplacement du groupe, le pylône 5", "Отменено: «Замена группы», пилон 5"}},
      {"Copy",
       [](Session& s) {
         s.Editor.ClickPylonLabel(3);
         s.Editor.PressKey(Qt::Key_C, Qt::ControlModifier);
       },
       {"Copied the load-out of pylons 3 and 7", "Beladung von Pylone 3 und 7 kopiert",
        "Chargement copié depuis les pylônes 3 et 7", "Скопирована подвеска: пилоны 3 и 7"}},
      {"Paste into another group",
       [](Session& s) {
         s.Editor.ClickPylonLabel(3);
         s.Editor.PressKey(Qt::Key_C, Qt::ControlModifier);
         // The label of pylon 2 selects the group the notice calls pylons 2 and 8.
         s.Editor.ClickPylonLabel(2);
         s.Editor.PressKey(Qt::Key_V, Qt::ControlModifier);
       },
       {"Pasted the load-out into pylons 2 and 8", "Beladung in Pylone 2 und 8 eingefügt",
        "Chargement collé sur les pylônes 2 et 8", "Вставлена подвеска: пилоны 2 и 8"}},
      {"Paste into the group it came from",
       [](Session& s) {
         // Pasting back into the source group finds the same load-out and changes nothing.
         s.Editor.ClickPylonLabel(3);
         s.Editor.PressKey(Qt::Key_C, Qt::ControlModifier);
         s.Editor.PressKey(Qt::Key_V, Qt::ControlModifier);
       },
       {"Paste changed nothing: the same load-out is on pylons 3 and 7",
        "„Einfügen“ hat nichts geändert: dieselbe Beladung ist auf Pylone 3 und 7",
        "«\u00a0Coller\u00a0» n'a rien changé\u00a0: le même chargement est déjà sur les pylônes 3 "
        "et 7",
        "Вставка ничего не изменила: та же подвеска уже есть (пилоны 3 и 7)"}},
      {"Export",
       [](Session& s) { s.Export(); },
       {"Exported the load-out to quorix4.txt", "Beladung nach quorix4.txt exportiert",
        "Chargement exporté vers quorix4.txt", "Подвеска экспортирована в quorix4.txt"}},
      {"Import of other groups",
       [](Session& s) {
         // The edit after the export makes the document differ from the exported text, so the
         // import has groups to replace.
         s.Export();
         s.AddWeapon();
         s.Editor.Answers().ChooseFile(Q(s.Exported()));
         s.Editor.PressKey(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
       },
       {"Imported quorix4.txt: 5 groups replaced", "quorix4.txt importiert: 5 Gruppen ersetzt",
        "quorix4.txt importé\u00a0: 5 groupes remplacés",
        "Импортирован файл quorix4.txt: заменено 5 групп"}},
      {"Import of the load-out shown",
       [](Session& s) {
         // With no edit between, the imported load-out equals the one shown.
         s.Export();
         s.Editor.Answers().ChooseFile(Q(s.Exported()));
         s.Editor.PressKey(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
       },
       {"Import changed nothing: the load-out in quorix4.txt is the one loaded",
        "„Importieren“ hat nichts geändert: die Beladung in quorix4.txt ist schon geladen",
        "«\u00a0Importer\u00a0» n'a rien changé\u00a0: le chargement de quorix4.txt est déjà en "
        "place",
        "Импорт ничего не изменил: подвеска из quorix4.txt уже загружена"}},
      {"Restore original",
       [](Session& s) {
         // A save first makes the backup that Restore original reads.
         s.AddWeapon();
         s.Editor.ClickSave();
         s.RestoreOriginal();
       },
       {"Restored the original from quorix4.wld.bak",
        "Original aus quorix4.wld.bak wiederhergestellt",
        "Original restauré depuis quorix4.wld.bak", "Оригинал восстановлен из quorix4.wld.bak"}},
  };
  return Cases;
}

ui::Notice* NoticeOf(testsupport::Editor& editor) {
  // Only a direct child named "Notice" is found. A null result makes the test's QVERIFY fail
  // rather than crash.
  return editor.Form1().findChild<ui::Notice*>("Notice", Qt::FindDirectChildrenOnly);
}

// Every control the user can reach: the notice lies over none of them, the focused one
// whichever it is.
QStringList CoveredControls(testsupport::Editor& editor, const ui::Notice& notice) {
  // Only direct children are checked, so their geometries and the notice's share the form's
  // coordinates and can be intersected directly.
  QStringList covered;
  // A control counts only if it is visible and takes focus. The result lists object names, and an
  // empty list means the notice covers nothing reachable.
  for (QWidget* control : editor.Form1().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control != &notice && control->isVisible() && control->focusPolicy() != Qt::NoFocus &&
        control->geometry().intersects(notice.geometry()))
      covered << control->objectName();
  return covered;
}

}  // namespace

// Registering Said as a metatype lets readCountsTheGroupsThatHoldWeapons_data put it in a column
// and the test QFETCH it.
Q_DECLARE_METATYPE(Said)

class NoticesTest : public QObject {
  Q_OBJECT

 private slots:
  // Each _data slot fills the rows that the test of the same name fetches.
  void eachCommandTellsWhatItDid_data();
  void eachCommandTellsWhatItDid();
  void exportElsewhereNamesTheWholeFolder();
  void noticeGoesAgainAndComesBackForNews();
  void updateThatChangesNothingShowsTheBlock();
  void readShowsTheBoxesOfTheFileRead();
  void readCountsTheGroupsThatHoldWeapons_data();
  void readCountsTheGroupsThatHoldWeapons();
  void savedThroughALinkNamesTheRealBackup();
  void windowNamesTheFileAndItsMarker();
  void noticeUnderABoxWaitsForIt();
  void latestNoticesCanBeReadAgain();
  void longNamesAreNeverCut();
  void namesShowAsTheyAre_data();
  void namesShowAsTheyAre();
};

void NoticesTest::eachCommandTellsWhatItDid_data() {
  // The row carries an int index, not the NoticeCase, because a QTest column needs a registered
  // metatype and the std::function inside a case is not one.
  QTest::addColumn<int>("row");
  for (std::size_t row = 0; row < NoticeCases().size(); ++row)
    QTest::newRow(NoticeCases()[row].Tag) << int(row);
}

void NoticesTest::eachCommandTellsWhatItDid() {
  QFETCH(int, row);
  // The cast back is safe in range because the index came from this same vector's size.
  const NoticeCase& test = NoticeCases()[static_cast<std::size_t>(row)];
  Session session;
  QVERIFY(session.File.Made());
  session.Editor.StartAndRead(Q(session.File.Path()));
  // Act runs after Read, so the Read row acts on nothing and checks Read's own notice.
  test.Act(session);

  ui::Notice* notice = NoticeOf(session.Editor);
  QVERIFY(notice);
  QVERIFY(notice->isVisible());
  QCOMPARE(notice->text(), InRunLanguage(test.Notice));
  // Boxes may have come up during a case, as Restore's question does. Only the last one has to be
  // other than an error.
  QVERIFY2(session.Editor.Answers().Boxes().empty() ||
               session.Editor.Answers().Boxes().back().Caption != "ERROR",
           "a command that worked showed an error");
  // The notice must cover no focusable control, and also not the focused widget, whichever that
  // is.
  QCOMPARE(CoveredControls(session.Editor, *notice), QStringList());
  QVERIFY(QApplication::focusWidget() == nullptr ||
          !QApplication::focusWidget()->geometry().intersects(notice->geometry()));
  // Its whole line is inside the window, in the window's font.
  QVERIFY(session.Editor.Form1().rect().contains(notice->geometry()));
  // The text's width must fit the contents rectangle minus the margin on both sides. For example,
  // a 400-pixel contents width with a 6-pixel margin leaves 388 pixels for one line.
  QVERIFY2(notice->fontMetrics().horizontalAdvance(notice->text()) <=
               notice->contentsRect().width() - 2 * notice->margin(),
           qPrintable(notice->text()));

  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(notice);
  QVERIFY(face);
  // A screen reader gets the notice as a Notification whose name is the shown text and whose
  // description is empty, so the text is given once.
  QCOMPARE(face->role(), QAccessible::Notification);
  QCOMPARE(face->text(QAccessible::Name), notice->text());
  QCOMPARE(face->text(QAccessible::Description), QString());
}

// Written beside the load data file, the name says where the text is; anywhere else, the whole
// folder does, so the user finds it again.
void NoticesTest::exportElsewhereNamesTheWholeFolder() {
  Session session;
  QVERIFY(session.File.Made());
  // Native separators make the expected %1 match the folder as the notice writes it.
  const QString folder = QDir::toNativeSeparators(Q(session.File.Beside("Elsewhere")));
  QVERIFY(QDir().mkpath(folder));
  session.Editor.StartAndRead(Q(session.File.Path()));
  session.Editor.Answers().ChooseFile(folder + QDir::separator() + "quorix4.txt");
  session.Editor.PressKey(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);

  ui::Notice* notice = NoticeOf(session.Editor);
  QVERIFY(notice && notice->isVisible());
  QCOMPARE(notice->text(), InRunLanguage({"Exported the load-out to quorix4.txt in %1",
                                          "Beladung nach quorix4.txt in %1 exportiert",
                                          "Chargement exporté vers quorix4.txt dans %1",
                                          "Подвеска экспортирована в quorix4.txt в папке %1"})
                               .arg(folder));
  QVERIFY(QFileInfo::exists(folder + QDir::separator() + "quorix4.txt"));
  // Nothing was written beside the load data file, so the notice's folder is the only place the
  // text went.
  QVERIFY(!QFileInfo::exists(Q(session.Exported())));
}

// Gone after a few seconds; the next result brings it back, the same words too.
void NoticesTest::noticeGoesAgainAndComesBackForNews() {
  Session session;
  QVERIFY(session.File.Made());
  session.Editor.StartAndRead(Q(session.File.Path()));
  session.AddWeapon();
  session.Editor.ClickSave();
  ui::Notice* notice = NoticeOf(session.Editor);
  QVERIFY(notice && notice->isVisible());
  // The timeout is the notice's base time plus 3000 ms of slack for a busy test machine.
  QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), ui::Notice::ShownForMs + 3000);

  // A save with no edit in between still brings the notice back. The backup exists now, so the
  // backup clause is left out.
  session.Editor.ClickSave();
  QVERIFY(notice->isVisible());
  QCOMPARE(notice->text(), InRunLanguage({"Saved quorix4.wld", "quorix4.wld gespeichert",
                                          "quorix4.wld enregistré", "Файл quorix4.wld сохранён"}));
  // The file holds what the notice says was saved, and its original went to the backup.
  QCOMPARE(session.File.Blocks(), session.Editor.Document().Blocks());
  // The backup keeps the bytes first read, not those of the first save, because the second save
  // did not overwrite it.
  QCOMPARE(testsupport::FileBytes(session.File.Path() + ".bak"), session.File.Original());
}

// MK-82 is not on pylon 5: its box, set by the user, shows the block again, and the file
// saved afterwards is the file read.
void NoticesTest::updateThatChangesNothingShowsTheBlock() {
  Session session;
  QVERIFY(session.File.Made());
  session.Editor.StartAndRead(Q(session.File.Path()));
  session.Editor.ClickPylonLabel(5);
  session.Editor.ClickText(MK82);
  // With MK-82 selected on pylon 5, the user's box is set first, so Update's refusal has a box to
  // take back.
  session.Editor.ClickBox(5, 1);
  QVERIFY(session.Editor.Box(5, 1)->isChecked());
  session.Editor.ClickUpdate();

  QVERIFY(!session.Editor.Box(5, 1)->isChecked());
  // Three racks on each of pylons 3 and 7 give the six names, from the unchanged block.
  QCOMPARE(testsupport::CheckedBoxes(session.Editor),
           QStringList({"Pylon31", "Pylon32", "Pylon33", "Pylon71", "Pylon72", "Pylon73"}));
  QVERIFY(!session.Editor.Document().HasUnsavedChanges());

  // An Update that changes the slot shows its count as a click on the weapon shows it, from
  // the first rack on, whichever boxes gave the count; Save then writes that count.
  session.Editor.ClickPylonLabel(3);
  session.Editor.ClickText(MK82);
  // Toggling the second rack leaves 2 racks. They are shown from the first rack on, as Pylon31 and
  // Pylon32, not as racks 1 and 3.
  session.Editor.ClickBox(3, 2);
  session.Editor.ClickUpdate();
  QCOMPARE(testsupport::CheckedBoxes(session.Editor),
           QStringList({"Pylon31", "Pylon32", "Pylon71", "Pylon72"}));
  session.Editor.ClickSave();
  // Racks[1] is the entry ThreeGroups filled with first field 1 and 3 racks. After the save it
  // holds 2.
  QCOMPARE(session.File.BlockAt(2).Racks[1], std::uint8_t{2});
}

// The boxes of another file's MK-82 do not stay drawn once a file without it is read.
void NoticesTest::readShowsTheBoxesOfTheFileRead() {
  Session session;
  QVERIFY(session.File.Made());
  // This file holds no weapons at all, so no boxes may stay set after it is read.
  testsupport::TempLoadFile other(1024, {}, 28);
  QVERIFY(other.Made());
  session.Editor.StartAndRead(Q(session.File.Path()));
  session.Editor.ClickPylonLabel(3);
  session.Editor.ClickText(MK82);
  // MK-82 selected shows its 3 racks on both pylons: 6 boxes.
  QCOMPARE(testsupport::CheckedBoxes(session.Editor).size(), 6);

  session.Editor.Answers().ChooseFile(Q(other.Path()));
  session.Editor.PressKey(Qt::Key_O, Qt::ControlModifier);
  // Ctrl+O chooses the other file and ClickRead reads it. The other file carries the same name, so
  // only the count in the notice tells the two apart.
  session.Editor.ClickRead();
  QCOMPARE(session.Editor.Document().Blocks(), other.Blocks());
  QCOMPARE(testsupport::CheckedBoxes(session.Editor), QStringList());
  QCOMPARE(NoticeOf(session.Editor)->text(),
           InRunLanguage({"Read quorix4.wld: no group holds weapons",
                          "quorix4.wld gelesen: keine Gruppe hat Waffen",
                          "quorix4.wld lu\u00a0: aucun groupe ne porte d'armes",
                          "Прочитан файл quorix4.wld: ни в одной группе нет оружия"}));
}

void NoticesTest::readCountsTheGroupsThatHoldWeapons_data() {
  QTest::addColumn<int>("groups");
  QTest::addColumn<Said>("notice");
  // Each row pairs a group count with its text in all four languages.
  QTest::newRow("none") << 0
                        << Said{"Read quorix4.wld: no group holds weapons",
                                "quorix4.wld gelesen: keine Gruppe hat Waffen",
                                "quorix4.wld lu\u00a0: aucun groupe ne porte d'armes",
                                "Прочитан файл quorix4.wld: ни в одной группе нет оружия"};
  QTest::newRow("one") << 1
                       << Said{"Read quorix4.wld: 1 group holds weapons",
                               "quorix4.wld gelesen: 1 Gruppe hat Waffen",
                               "quorix4.wld lu\u00a0: 1 groupe porte des armes",
                               "Прочитан файл quorix4.wld: оружие есть в 1 группе"};
  QTest::newRow("two") << 2
                       << Said{"Read quorix4.wld: 2 groups hold weapons",
                               "quorix4.wld gelesen: 2 Gruppen haben Waffen",
                               "quorix4.wld lu\u00a0: 2 groupes portent des armes",
                               "Прочитан файл quorix4.wld: оружие есть в 2 группах"};
  // Five is every group the block set holds in these tests.
  QTest::newRow("all five") << 5
                            << Said{"Read quorix4.wld: 5 groups hold weapons",
                                    "quorix4.wld gelesen: 5 Gruppen haben Waffen",
                                    "quorix4.wld lu\u00a0: 5 groupes portent des armes",
                                    "Прочитан файл quorix4.wld: оружие есть в 5 группах"};
}

// Each count has its own form: none, exactly one, and several, as each language counts them.
void NoticesTest::readCountsTheGroupsThatHoldWeapons() {
  QFETCH(int, groups);
  QFETCH(Said, notice);
  loadout::BlockSet blocks{};
  // Group g gets one entry with weapon g + 1, first field 3 and 1 rack. For groups = 2, indices 0
  // and 1 are filled and the rest stay empty.
  for (int g = 0; g < groups; ++g) blocks[static_cast<std::size_t>(g)] = Block({{3, g + 1, 1}});
  testsupport::TempLoadFile file(1024, blocks, 30);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  QCOMPARE(NoticeOf(editor)->text(), InRunLanguage(notice));
}

// Saved through a link, the backup lies beside the file the link leads to, and is named so.
void NoticesTest::savedThroughALinkNamesTheRealBackup() {
  Session session;
  QVERIFY(session.File.Made());
  const std::string link = session.File.Beside("link.wld");
  std::error_code error;
  // The error_code overload does not throw. Where links cannot be made, the test skips instead of
  // failing.
  std::filesystem::create_symlink(session.File.Path(), link, error);
  if (error) QSKIP("no symbolic links here");
  session.Editor.StartAndRead(Q(link));
  session.AddWeapon();
  session.Editor.ClickSave();
  QCOMPARE(NoticeOf(session.Editor)->text(),
           InRunLanguage({"Saved link.wld; the original is in quorix4.wld.bak",
                          "link.wld gespeichert; das Original ist in quorix4.wld.bak",
                          "link.wld enregistré\u00a0; l'original est dans quorix4.wld.bak",
                          "Файл link.wld сохранён; оригинал находится в quorix4.wld.bak"}));
  // The folder holds no link.wld.bak. The backup went beside the file the link leads to, and the
  // link is still there.
  QCOMPARE(testsupport::FolderEntries(session.File.Directory()),
           (std::vector<std::string>{"link.wld", "quorix4.wld", "quorix4.wld.bak"}));
}

// For a screen reader: the file as the user chose it, and the marker in words; the title
// keeps its "*".
void NoticesTest::windowNamesTheFileAndItsMarker() {
  Session session;
  QVERIFY(session.File.Made());
  TForm1& form = session.Editor.Form1();
  session.Editor.StartAndRead(Q(session.File.Path()));
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&form);
  QVERIFY(face);
  const QString title =
      InRunLanguage({"Quorix 4.0 - Weapon Loader", "Quorix 4.0 - Waffenlader",
                     "Quorix 4.0 - Chargeur d'armes", "Quorix 4.0 - Загрузчик вооружения"});
  // The description is the path as it was passed to Read, with the link or relative form kept as
  // given.
  QCOMPARE(face->text(QAccessible::Description), Q(session.File.Path()));
  QCOMPARE(face->text(QAccessible::Name), title);

  session.AddWeapon();
  // The visible title gets a bare "*", and the accessible name spells the marker out in words.
  QCOMPARE(testsupport::ShownTitle(form), title + "*");
  QCOMPARE(
      face->text(QAccessible::Name),
      title + InRunLanguage({", unsaved changes", ", ungespeicherte Änderungen",
                             ", modifications non enregistrées", ", несохранённые изменения"}));
  session.Editor.ClickSave();
  // After the save the marker is gone from the name too.
  QCOMPARE(face->text(QAccessible::Name), title);
}

// Read, "save first?", Save: the Saved notice comes just before Read's error box and the file
// dialog after it. It stays while they are up and then for its full time.
void NoticesTest::noticeUnderABoxWaitsForIt() {
  Session session;
  QVERIFY(session.File.Made());
  // This file is 500 bytes, against 1024 for the session's file. The test expects reading it to
  // end in an error box.
  testsupport::TempLoadFile shortFile(500, {}, 29);
  QVERIFY(shortFile.Made());
  testsupport::Editor& editor = session.Editor;
  editor.StartAndRead(Q(session.File.Path()));
  session.AddWeapon();
  editor.Answers().ChooseFile(Q(shortFile.Path()));
  editor.PressKey(Qt::Key_O, Qt::ControlModifier);
  ui::Notice* notice = NoticeOf(editor);
  bool shownUnderTheBox = false;
  // The answers are set in the order the windows come up: Save for the question, the error box,
  // then the file dialog.
  editor.Answers().PressButton(
      InRunLanguage({"&Save", "&Speichern", "&Enregistrer", "&Сохранить"}));
  editor.Answers().CloseBox([&] {
    // The wait runs past the notice's base time while the box is still up. The notice must still
    // be visible when it ends.
    QTest::qWait(ui::Notice::ShownForMs + 500);
    shownUnderTheBox = notice->isVisible();
  });
  editor.Answers().CancelDialog();

  editor.PressKey(Qt::Key_R, Qt::ControlModifier);

  // Two boxes came up: the question and the error.
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{2});
  QVERIFY(shownUnderTheBox);
  QVERIFY(notice->isVisible());
  QCOMPARE(notice->text(),
           InRunLanguage({"Saved quorix4.wld; the original is in quorix4.wld.bak",
                          "quorix4.wld gespeichert; das Original ist in quorix4.wld.bak",
                          "quorix4.wld enregistré\u00a0; l'original est dans quorix4.wld.bak",
                          "Файл quorix4.wld сохранён; оригинал находится в quorix4.wld.bak"}));
  // After the box, the notice stays for nearly its full time. It must then go within 3000 ms more.
  QTest::qWait(ui::Notice::TimeShownMs(notice->text()) - 500);
  QVERIFY(notice->isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 3000);
}

// The banner's tooltip lists the latest notices, the newest last, once the notice has gone.
void NoticesTest::latestNoticesCanBeReadAgain() {
  Session session;
  QVERIFY(session.File.Made());
  testsupport::Editor& editor = session.Editor;
  editor.StartAndRead(Q(session.File.Path()));
  editor.ClickPylonLabel(3);
  editor.PressKey(Qt::Key_C, Qt::ControlModifier);
  ui::Notice* notice = NoticeOf(editor);
  const QString copied = notice->text();
  editor.ClickSave();
  const QString saved = notice->text();
  // The tooltip is read only once the notice has gone, as the test's title demands.
  QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), ui::Notice::TimeShownMs(saved) + 3000);

  auto* banner = editor.Form1().findChild<QWidget*>("Image2");
  QVERIFY(banner);
  const QStringList lines = banner->toolTip().split('\n');
  // The first line is not compared. The three after it are Read, Copy and Save, oldest first.
  QCOMPARE(lines.size(), 4);
  QCOMPARE(lines.mid(1),
           (QStringList{InRunLanguage({"Read quorix4.wld: 3 groups hold weapons",
                                       "quorix4.wld gelesen: 3 Gruppen haben Waffen",
                                       "quorix4.wld lu\u00a0: 3 groupes portent des armes",
                                       "Прочитан файл quorix4.wld: оружие есть в 3 группах"}),
                        copied, saved}));
}

// A file name longer than the notice's line is wrapped onto more lines, never cut, in every
// language: each of its characters is drawn inside the notice, and the notice in the window.
void NoticesTest::longNamesAreNeverCut() {
  Session session;
  QVERIFY(session.File.Made());
  // The name is 112 characters long, too long for the notice's single line, so the notice must
  // wrap it.
  const std::string name = std::string(100, 'x') + "-the-end.wld";
  const std::string path = session.File.Beside(name);
  // The file is renamed, not copied, so the editor reads the long-named file only.
  QCOMPARE(std::rename(session.File.Path().c_str(), path.c_str()), 0);
  testsupport::Editor& editor = session.Editor;
  editor.StartAndRead(Q(path));
  editor.ClickPylonLabel(3);
  editor.ClickMark(5);
  editor.ClickSave();

  ui::Notice* notice = NoticeOf(editor);
  QVERIFY(notice && notice->isVisible());
  QVERIFY2(notice->text().contains(Q(name + ".bak")), qPrintable(notice->text()));
  QVERIFY(editor.Form1().rect().contains(notice->geometry()));
  // More than three font lines high means the text wrapped instead of being cut.
  QVERIFY(notice->height() > 3 * notice->fontMetrics().height());
  // The height the notice asks for is the height it got, so no wrapped line is clipped.
  QCOMPARE(notice->sizeHint().height(), notice->height());
  QCOMPARE(CoveredControls(editor, *notice), QStringList());
  // Longer text is shown for longer than the base time.
  QVERIFY(ui::Notice::TimeShownMs(notice->text()) > ui::Notice::ShownForMs);
}

// A name can hold characters that would end a line or turn the text round; every message shows
// them as visible codes, by the tool's rule.
void NoticesTest::namesShowAsTheyAre_data() {
  QTest::addColumn<QString>("odd");
  QTest::addColumn<QString>("code");
  QTest::newRow("escape, a C0 control") << QString("\x1b") << "\\x1b";
  QTest::newRow("new line") << QString("\n") << "\\x0a";
  QTest::newRow("delete") << QString("\x7f") << "\\x7f";
  QTest::newRow("a C1 control") << QString(QChar(0x9b)) << "\\u009b";
  QTest::newRow("next line") << QString(QChar(0x85)) << "\\u0085";
  QTest::newRow("line separator") << QString(QChar(0x2028)) << "\\u2028";
  QTest::newRow("paragraph separator") << QString(QChar(0x2029)) << "\\u2029";
  QTest::newRow("Arabic letter mark") << QString(QChar(0x061c)) << "\\u061c";
  QTest::newRow("left-to-right mark") << QString(QChar(0x200e)) << "\\u200e";
  QTest::newRow("right-to-left mark") << QString(QChar(0x200f)) << "\\u200f";
  QTest::newRow("left-to-right embedding") << QString(QChar(0x202a)) << "\\u202a";
  QTest::newRow("right-to-left override") << QString(QChar(0x202e)) << "\\u202e";
  QTest::newRow("left-to-right isolate") << QString(QChar(0x2066)) << "\\u2066";
  QTest::newRow("pop directional isolate") << QString(QChar(0x2069)) << "\\u2069";
}

void NoticesTest::namesShowAsTheyAre() {
  QFETCH(QString, odd);
  QFETCH(QString, code);
  Session session;
  QVERIFY(session.File.Made());
  // The odd character sits inside the file name, between "load" and "txt.wld".
  const QString name = "load" + odd + "txt.wld";
  const QString path = Q(session.File.Directory()) + "/" + name;
  QCOMPARE(std::rename(session.File.Path().c_str(), path.toStdString().c_str()), 0);
  // The path the messages are expected to show, with the character replaced by its code.
  const QString shownPath = Q(session.File.Directory()) + "/load" + code + "txt.wld";
  testsupport::Editor& editor = session.Editor;
  // Dropped, as a file manager gives any name; no dialog takes such a name typed.
  editor.Start({});
  testsupport::DropFile(editor.Form1(), path.toStdString());

  const QString read = InRunLanguage(
      {"Read %1: 3 groups hold weapons", "%1 gelesen: 3 Gruppen haben Waffen",
       "%1 lu\u00a0: 3 groupes portent des armes", "Прочитан файл %1: оружие есть в 3 группах"});
  ui::Notice* notice = NoticeOf(editor);
  QVERIFY(notice && notice->isVisible());
  QCOMPARE(notice->text(), read.arg("load" + code + "txt.wld"));
  // The window's description shows the full path with the code as well.
  QCOMPARE(QAccessible::queryAccessibleInterface(&editor.Form1())->text(QAccessible::Description),
           shownPath);

  // The question before Read names the file on one line, and so does the Save refusal after a
  // failed Read of another file.
  session.AddWeapon();
  // The box is closed without an answer that discards, so the edit survives.
  editor.Answers().CloseBox();
  editor.PressKey(Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  const QString asked = editor.Answers().Boxes().back().Text;
  // The raw character must not appear. A newline is exempted because the box's own text has line
  // breaks.
  QVERIFY2(asked.contains(shownPath) && (odd == "\n" || !asked.contains(odd)), qPrintable(asked));
  // Exactly two line breaks means the name added none of its own.
  QCOMPARE(asked.count('\n'), 2);
  // The document still has unsaved changes, so closing the question discarded nothing.
  QVERIFY(editor.Document().HasUnsavedChanges());
}

QWL_TEST_MAIN(NoticesTest)
#include "tst_notices.moc"
