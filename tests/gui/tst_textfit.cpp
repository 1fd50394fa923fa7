// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the main window, the help window and the program's boxes fits its place, in the
// language the environment chooses, or in the pseudo-language 40 % longer than English
// (QWL_TEST_PSEUDO_LANGUAGE set). A failure lists each text that does not fit.
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <functional>

#include "tests/support/Blocks.h"
#include "tests/support/Editor.h"
#include "tests/support/PseudoTranslator.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TextFit.h"
#include "ui/Application.h"
#include "ui/FitCaption.h"
#include "ui/Fonts.h"

using testsupport::Block;
using testsupport::BlockOf;

namespace {

// Group 0 full, so one more weapon there is refused.
loadout::BlockSet SomeBlocks() {
  // Ids 100 to 131 give 32 weapons with 3 racks each, so every slot of group 0 is taken and
  // marking any further weapon there brings up the refusal box.
  std::vector<std::int16_t> ids;
  for (std::int16_t id = 100; id < 132; ++id) ids.push_back(id);
  loadout::BlockSet blocks{};
  blocks[0] = BlockOf(ids, std::vector<std::uint8_t>(32, 3));
  // Group 2 holds weapon 2 in slot 0 and still has room, so the cases that open pylon label 3 and
  // mark weapon 5 make a real change.
  blocks[2] = Block({{0, 2, 3}});
  return blocks;
}

// Only a visible box counts, and the first one found among the top-level widgets is returned.
QMessageBox* ShownBox() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
  return nullptr;
}

// Each misfit goes on its own indented line under the heading, so a failure message lists them one
// per line.
QString Report(const QStringList& misfits) {
  return "These texts do not fit their place:\n  " + misfits.join("\n  ");
}

/** the misfits of the box that is up, with its name; checked while it is up */
struct BoxCheck {
  // Empty until the check runs, and "no box" if it ran while no box was up; boxesFit fails on
  // both.
  QString Seen;
  QStringList Misfits;
  // Runs while the box is still shown, before the editor closes or answers it, because a closed
  // box is no longer measured in its place.
  void operator()() {
    QMessageBox* box = ShownBox();
    if (box == nullptr) {
      Seen = "no box";
      return;
    }
    Seen = box->text();
    Misfits = testsupport::TextsThatDoNotFit(*box);
  }
};

// Button texts are looked up through the translator, so the right button is pressed in the
// pseudo-language too.
QString Tr(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

// Each box, provoked from the window as a user meets it, is checked while it is up.
using Provoke = std::function<void(testsupport::Editor&, testsupport::TempLoadFile&, BoxCheck&)>;

// The file was made with 1024 bytes, so cutting it to 500 makes Read fail; the answers are set
// before the click that brings the box up.
void ReadFails(testsupport::Editor& editor, testsupport::TempLoadFile& file, BoxCheck& check) {
  std::filesystem::resize_file(file.Path(), 500);
  // std::ref makes the stored answer write into the test's own check rather than into a copy.
  editor.Answers().CloseBox(std::ref(check));
  editor.Answers().CancelDialog();
  editor.ClickRead();
}

// Pylon label 1 shows the full group 0, so marking weapon 5 there is refused.
void WeaponRefused(testsupport::Editor& editor, testsupport::TempLoadFile&, BoxCheck& check) {
  editor.ClickPylonLabel(1);
  editor.Answers().CloseBox(std::ref(check));
  editor.ClickMark(4);
}

// The file dialog is answered with a second, empty file that Ctrl+O picks without reading it, so
// Save finds nothing read.
void NothingRead(testsupport::Editor& editor, testsupport::TempLoadFile&, BoxCheck& check) {
  testsupport::TempLoadFile other(1024, {}, 9);
  editor.Answers().ChooseFile(QString::fromStdString(other.Path()));
  editor.PressKey(Qt::Key_O, Qt::ControlModifier);
  editor.Answers().CloseBox(std::ref(check));
  editor.ClickSave();
}

// After the change, Read asks first; Cancel is pressed only after the box has been checked, which
// keeps the change.
void UnsavedChanges(testsupport::Editor& editor, testsupport::TempLoadFile&, BoxCheck& check) {
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
  editor.Answers().PressButton(Tr("Questions", "Cancel"), std::ref(check));
  editor.ClickRead();
}

// The file on disk is rewritten with a different group 4 after the edit, so Save meets changes it
// did not make and asks.
void OtherWriter(testsupport::Editor& editor, testsupport::TempLoadFile& file, BoxCheck& check) {
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
  loadout::BlockSet theirs = SomeBlocks();
  theirs[4] = Block({{7, 12, 1}});
  file.WriteBlocks(theirs);
  editor.Answers().PressButton(Tr("Questions", "Cancel"), std::ref(check));
  editor.ClickSave();
}

// A directory takes the backup's name, so Save cannot write the backup and reports an error.
void SaveFails(testsupport::Editor& editor, testsupport::TempLoadFile& file, BoxCheck& check) {
  std::filesystem::create_directory(file.Path() + ".bak");
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
  editor.Answers().CloseBox(std::ref(check));
  editor.ClickSave();
}

// The word "nonsense" in the slot line makes the pasted text unreadable as blocks.
void PasteFails(testsupport::Editor& editor, testsupport::TempLoadFile&, BoxCheck& check) {
  QGuiApplication::clipboard()->setText("group 2\n  slot 0 racks 3 nonsense\n");
  editor.Answers().CloseBox(std::ref(check));
  editor.PressKey(Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

// QTest keeps column values as QVariant, so the function type must be declared before addColumn
// and QFETCH can use it.
Q_DECLARE_METATYPE(Provoke)

class TextFitTest : public QObject {
  Q_OBJECT

 private slots:
  void windowsFit();
  void boxesFit_data();
  void boxesFit();
  void noticesFit();
  void misfitsAreFound();
  void tooLongCaptionTakesASmallerFont();
};

// Opening group 2 and choosing a weapon fills the labels and rack boxes with their longest texts
// before both windows are measured.
void TextFitTest::windowsFit() {
  testsupport::TempLoadFile file(1024, SomeBlocks(), 3);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(QString::fromStdString(file.Path()));
  editor.ClickPylonLabel(3);
  editor.ClickText(1);
  QStringList misfits = testsupport::TextsThatDoNotFit(editor.Form1());
  misfits << testsupport::TextsThatDoNotFit(editor.Form2());
  QVERIFY2(misfits.isEmpty(), qPrintable(Report(misfits)));
}

void TextFitTest::boxesFit_data() {
  QTest::addColumn<Provoke>("provoke");
  QTest::newRow("Read's error") << Provoke(ReadFails);
  QTest::newRow("a 33rd weapon") << Provoke(WeaponRefused);
  QTest::newRow("Save before Read") << Provoke(NothingRead);
  QTest::newRow("unsaved changes") << Provoke(UnsavedChanges);
  QTest::newRow("another program's changes") << Provoke(OtherWriter);
  QTest::newRow("Save's error") << Provoke(SaveFails);
  QTest::newRow("paste's error") << Provoke(PasteFails);
}

// Each row gets a new file and editor, so no box or edit from one row reaches the next.
void TextFitTest::boxesFit() {
  QFETCH(Provoke, provoke);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 5);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(QString::fromStdString(file.Path()));
  BoxCheck check;
  provoke(editor, file, check);
  // An empty text means the answer never ran, and so no box was seen.
  QVERIFY2(!check.Seen.isEmpty() && check.Seen != "no box", "the box did not come up");
  QVERIFY2(check.Misfits.isEmpty(), qPrintable(Report(check.Misfits)));
}

// The longest notices: an Update that changed nothing, and the first Save, which names the
// backup.
void TextFitTest::noticesFit() {
  // Update comes before Save, so the form is measured once after each notice.
  testsupport::TempLoadFile file(1024, SomeBlocks(), 7);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(QString::fromStdString(file.Path()));
  editor.ClickPylonLabel(3);
  editor.ClickText(1);
  editor.ClickUpdate();
  QStringList misfits = testsupport::TextsThatDoNotFit(editor.Form1());
  editor.ClickMark(4);
  editor.ClickSave();
  misfits << testsupport::TextsThatDoNotFit(editor.Form1());
  QVERIFY2(misfits.isEmpty(), qPrintable(Report(misfits)));
}

// The check finds a caption too wide for its button, a label too small for its text and a
// row too wide for its text box, so a pass above means the texts fit.
void TextFitTest::misfitsAreFound() {
  // Each misfit is forced by its size: 89 pixels wide for the caption, 60 for the label, and a
  // word in a 100-pixel box that has no place to wrap.
  QWidget window;
  auto* button = new QPushButton("A caption far too long for its button", &window);
  button->setGeometry(0, 0, 89, 25);
  auto* label = new QLabel("A label's text wider than the label", &window);
  label->setGeometry(0, 30, 60, 20);
  auto* box = new QPlainTextEdit(&window);
  box->setGeometry(0, 60, 100, 80);
  box->setWordWrapMode(QTextOption::WordWrap);
  box->setPlainText("Averyveryverylongwordthatcannotwrapanywhere fits");
  auto* fitting = new QPushButton("OK", &window);
  fitting->setGeometry(0, 150, 89, 25);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QStringList misfits = testsupport::TextsThatDoNotFit(window);
  // The "OK" button fits and so is not listed; the three misfits are expected in the order the
  // widgets were made.
  QCOMPARE(misfits.size(), 3);
  QVERIFY(misfits[0].startsWith("QPushButton \"A caption far too long"));
  QVERIFY(misfits[1].startsWith("QLabel \"A label's text"));
  QVERIFY(misfits[2].startsWith("QPlainTextEdit \"Averyvery"));
}

// The remedy for a caption longer than its button: that button alone takes a smaller font.
void TextFitTest::tooLongCaptionTakesASmallerFont() {
  // At 8 points "Lesen" fits in 89 pixels and "Waffen übernehmen" does not, so exactly one misfit
  // comes before FitCaption.
  QWidget window;
  window.setFont(ui::WindowsFont(8));
  auto* fitting = new QPushButton("Lesen", &window);
  fitting->setGeometry(0, 0, 89, 25);
  auto* longer = new QPushButton("Waffen übernehmen", &window);
  longer->setGeometry(0, 30, 89, 25);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(testsupport::TextsThatDoNotFit(window).size(), 1);

  // Calling it on a button that already fits must leave that button's font alone; only the other
  // shrinks, never below LeastCaptionPoints, and the window's font stays 8.
  ui::FitCaption(*fitting);
  ui::FitCaption(*longer);
  QVERIFY2(testsupport::TextsThatDoNotFit(window).isEmpty(),
           qPrintable(Report(testsupport::TextsThatDoNotFit(window))));
  QCOMPARE(fitting->font().pointSizeF(), 8.0);
  QVERIFY(longer->font().pointSizeF() < 8.0);
  QVERIFY(longer->font().pointSizeF() >= ui::LeastCaptionPoints);
  QCOMPARE(window.font().pointSizeF(), 8.0);
}

int main(int argc, char** argv) {
  // Test mode and the name are set before the application exists, so the paths it reads point to
  // test locations.
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication::setApplicationName("quorix-weapon-loader");
  ui::Application application(argc, argv);
  // The translator lives until main returns, because installTranslator keeps only a pointer to it
  // while qExec runs.
  testsupport::PseudoTranslator pseudo;
  if (qEnvironmentVariableIsSet("QWL_TEST_PSEUDO_LANGUAGE"))
    QCoreApplication::installTranslator(&pseudo);
  TextFitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_textfit.moc"
