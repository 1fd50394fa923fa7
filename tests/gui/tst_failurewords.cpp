// SPDX-License-Identifier: GPL-3.0-or-later
// The error boxes of failed reads, imports and saves in German, worded by the window itself: a
// reason the system gave or the core found shows in the user's language, never in English.
#include <sys/stat.h>

#include <QTest>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "forms/FileTexts.h"
#include "loadout/WindowsErrors.h"
#include "tests/support/BlockText.h"
#include "tests/support/Blocks.h"
#include "tests/support/DataSyncFault.h"
#include "tests/support/Editor.h"
#include "tests/support/FolderContents.h"
#include "tests/support/SaveSteps.h"
#include "tests/support/TempLoadFile.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowTexts.h"

using testsupport::Q;

namespace {

// The one block every case starts from, at index 2, so the first read succeeds and an edit has
// something to differ from.
loadout::BlockSet SomeBlocks() {
  loadout::BlockSet blocks{};
  blocks[2] = testsupport::Block({{0, 2, 3}, {1, 42, 2}});
  return blocks;
}

// Weapon 5 checked on group 2: the window then differs from the file.
void Edit(testsupport::Editor& editor) {
  editor.ClickPylonLabel(3);
  editor.ClickMark(4);
}

// The German header of a failed Read names the file by its bare name, while the save texts built
// by SaveFailed use the full path; the text-file row adds a reason line after it.
const QString ReadFailure =
    "Fehler beim Lesen der Datei quorix4.wld\nWählen Sie quorix4.wld und klicken Sie auf „Lesen“";

// What the user does, while the faults it needs are in place; the box's text it expects.
using Provoke = std::function<QString(testsupport::Editor&, const testsupport::TempLoadFile&)>;

// What the file holds afterwards.
enum class Afterwards {
  AsBefore,        // what it held once read
  TheEdit,         // the edit, though its sync failed
  AsTheRowLeftIt,  // the row wrote the file itself
};

// Bundles what a row does with what the file must hold afterwards; File defaults to AsBefore, so
// most rows give only the lambda.
struct Case {
  Provoke Do;
  Afterwards File = Afterwards::AsBefore;
};

// The full path, a newline, then the German reason for the failed system call, as every failed
// Save is worded.
QString SaveFailed(const testsupport::TempLoadFile& file, const QString& reason) {
  return "Fehler beim Schreiben der Datei " + Q(file.Path()) + "\n" + reason;
}

}  // namespace

// Needed so addColumn<Case> and QFETCH can carry a Case through QVariant.
Q_DECLARE_METATYPE(Case)

class FailureWords : public QObject {
  Q_OBJECT

 private slots:
  void errorBoxSpeaksGerman_data();
  void errorBoxSpeaksGerman();
  void windowsErrorsSpeakGerman_data();
  void windowsErrorsSpeakGerman();
};

void FailureWords::errorBoxSpeaksGerman_data() {
  QTest::addColumn<Case>("which");
  QTest::newRow("Read: no such file")
      << Case{[](testsupport::Editor& editor, const testsupport::TempLoadFile& file) -> QString {
           // The file is removed before Read, so the read fails. The answers are queued in the
           // order the windows come: first the error box is closed, then the file dialog that
           // follows it is cancelled.
           std::filesystem::remove(file.Path());
           editor.Answers().CloseBox();
           editor.Answers().CancelDialog();
           editor.ClickRead();
           return ReadFailure;
         }};
  QTest::newRow("Read: a text file")
      << Case{[](testsupport::Editor& editor, const testsupport::TempLoadFile& file) -> QString {
                // Overwrites the load file with text, so the file no longer matches the bytes
                // taken after the first read; AsTheRowLeftIt then skips the file check.
                testsupport::StoreFile(file.Path(), "notes, not a load data file\n");
                editor.Answers().CloseBox();
                editor.Answers().CancelDialog();
                editor.ClickRead();
                return ReadFailure + "\n" + Q(file.Path()) + " ist eine Textdatei, keine Ladedatei";
              },
              Afterwards::AsTheRowLeftIt};
  QTest::newRow("Import: no such file")
      << Case{[](testsupport::Editor& editor, const testsupport::TempLoadFile& file) -> QString {
           // Import goes through the dialog, so its answer names a file that was never made, and
           // the box gives the German words for a missing file.
           const QString missing = Q(file.Directory() + "/missing.txt");
           editor.Answers().ChooseFile(missing);
           editor.Answers().CloseBox();
           editor.PressKey(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
           return missing +
                  " kann nicht importiert werden\nkeine solche Datei oder kein solcher Ordner";
         }};
  QTest::newRow("Save: a read-only file") << Case{[](testsupport::Editor& editor,
                                                     const testsupport::TempLoadFile& file)
                                                      -> QString {
    Edit(editor);
    ::chmod(file.Path().c_str(), 0444);
    editor.Answers().CloseBox();
    editor.ClickSave();
    ::chmod(file.Path().c_str(), 0644);
    return Q(file.Path()) +
           " ist schreibgeschützt (Modus 0444): machen Sie sie beschreibbar, um darin zu speichern";
  }};
  QTest::newRow("Save: no space on the disk")
      << Case{[](testsupport::Editor& editor, const testsupport::TempLoadFile& file) -> QString {
           Edit(editor);
           // While full lives, the Write step fails with ENOSPC. If Failed() counts zero, Save
           // never reached that step, and the returned marker can never equal the box's text, so
           // the comparison fails and shows why.
           const testsupport::SaveStepFault full(testsupport::SaveStep::Write, ENOSPC);
           editor.Answers().CloseBox();
           editor.ClickSave();
           if (full.Failed() == 0) return QString("(the write was never tried)");
           return SaveFailed(file, "kein Platz mehr auf dem Datenträger");
         }};
  QTest::newRow("Save: the sync fails with EIO")
      << Case{[](testsupport::Editor& editor, const testsupport::TempLoadFile& file) -> QString {
                // Made before the edit so that it covers the whole Save. The data reaches the file
                // even though the sync fails, which is why this row expects TheEdit.
                const testsupport::DataSyncFault fault(EIO);
                Edit(editor);
                editor.Answers().CloseBox();
                editor.ClickSave();
                if (fault.Failed() == 0) return QString("(the sync was never tried)");
                return SaveFailed(
                    file, "Ein-/Ausgabefehler: der Datenträger oder seine Verbindung hat versagt");
              },
              Afterwards::TheEdit};
  // Only the folder's sync comes after the rename: the text is there, and the box says so.
  QTest::newRow("Export: the folder's sync fails once the text is in place")
      << Case{[](testsupport::Editor& editor, const testsupport::TempLoadFile& file) -> QString {
           // Exports to a text file beside the load file, with only the folder's sync made to
           // fail.
           const std::string target = file.Beside("quorix4.txt");
           const testsupport::SaveStepFault fault(testsupport::SaveStep::FolderSync, EIO);
           editor.Answers().ChooseFile(Q(target));
           editor.Answers().CloseBox();
           editor.PressKey(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
           if (fault.Failed() == 0) return QString("(the folder's sync was never tried)");
           // Confirms the rename really happened, by finding the group's line in the target,
           // before expecting the box to say the text is in place.
           const std::vector<std::uint8_t> text = testsupport::FileBytes(target);
           if (std::string(text.begin(), text.end()).find("group 2") == std::string::npos)
             return QString("(the text is not in place)");
           return Q(target) +
                  ": der Text ist an seinem Platz, übersteht aber womöglich keinen "
                  "Stromausfall\nEin-/Ausgabefehler: der Datenträger oder seine Verbindung hat "
                  "versagt";
         }};
}

void FailureWords::errorBoxSpeaksGerman() {
  QFETCH(Case, which);
  testsupport::TempLoadFile file(1024, SomeBlocks(), 3);
  QVERIFY(file.Made());
  testsupport::Editor editor;
  editor.StartAndRead(Q(file.Path()));
  QVERIFY(editor.Answers().Boxes().empty());
  // Taken after the first read, so AsBefore means unchanged since the window read it.
  const std::vector<std::uint8_t> before = file.Bytes();

  // The lambda sets up its faults, queues its answers and acts, all before any box is checked.
  const QString expected = which.Do(editor, file);

  // Waits until every queued answer has been used, since a box may come up only once events are
  // handled.
  QTRY_VERIFY(editor.Answers().AllUsed());
  QCOMPARE(editor.Answers().Boxes().size(), std::size_t{1});
  // The German caption stands in place of the English ERROR.
  QCOMPARE(editor.Answers().Boxes().front().Caption, QString("FEHLER"));
  QCOMPARE(editor.Answers().Boxes().front().Text, expected);
  if (which.File == Afterwards::AsBefore)
    QVERIFY(!std::filesystem::exists(file.Path()) || file.Bytes() == before);
  if (which.File == Afterwards::TheEdit)
    QCOMPARE(testsupport::Describe(file.Blocks()),
             testsupport::Describe(editor.Document().Blocks()));
}

// Windows' errors that its users must act on, as the window words them from the error the
// Windows side keeps; the words do not depend on the system, so they are checked here too.
void FailureWords::windowsErrorsSpeakGerman_data() {
  // The Windows error code that the window words; each row gives the whole reason expected,
  // without a file header.
  QTest::addColumn<unsigned>("error");
  QTest::addColumn<QString>("words");
  namespace windows = loadout::windows;
  QTest::newRow("sharing violation")
      << unsigned{windows::SharingViolation}
      << "ein anderes Programm, vielleicht der Simulator, hat die Datei geöffnet und lässt andere "
         "nicht hineinschreiben; schließen Sie es und versuchen Sie es erneut";
  QTest::newRow("lock violation")
      << unsigned{windows::LockViolation}
      << "ein anderes Programm hat einen Teil der Datei gesperrt; schließen Sie es und versuchen "
         "Sie es erneut";
  QTest::newRow("access denied")
      << unsigned{windows::AccessDenied}
      << "Zugriff verweigert; wo nur Administratoren den Ordner ändern dürfen, etwa unter "
         "Programme, kopieren Sie die Datei in einen eigenen Ordner oder führen Sie das Programm "
         "als Administrator aus";
  QTest::newRow("write-protected")
      << unsigned{windows::WriteProtect}
      << "der Datenträger ist schreibgeschützt; heben Sie den Schreibschutz auf oder kopieren Sie "
         "die Datei auf einen anderen Datenträger";
  QTest::newRow("disk full") << unsigned{windows::DiskFull}
                             << "der Datenträger ist voll; schaffen Sie Platz darauf und versuchen "
                                "Sie es erneut";
  QTest::newRow("network name gone")
      << unsigned{windows::NetworkNameDeleted}
      << "der Netzwerkname ist nicht mehr verfügbar; verbinden Sie das Netzlaufwerk neu und "
         "versuchen Sie es erneut";
}

void FailureWords::windowsErrorsSpeakGerman() {
  QFETCH(unsigned, error);
  QFETCH(QString, words);
  // Every row uses the same open step and the same EACCES, so only the Windows code tells the rows
  // apart and picks the words.
  QCOMPARE(FailureReason("quorix4.wld", loadout::FileStatus::CannotOpen,
                         loadout::SystemDetail(loadout::FailedStep::Open, EACCES, error)),
           words);
}

QWL_TEST_MAIN(FailureWords)

#include "tst_failurewords.moc"
