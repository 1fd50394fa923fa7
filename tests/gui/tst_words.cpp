// SPDX-License-Identifier: GPL-3.0-or-later
// The window's words for every kind of load-out mistake and file failure, from the one table
// that quorix-loadout prints: in English the window's text is the tool's to the byte, so the
// tool's tests pin both; in German, French and Russian each is translated, with its values in
// place. Run in English and under LANG=de_DE.UTF-8, fr_FR.UTF-8 and ru_RU.UTF-8.
#include <QRegularExpression>
#include <QTest>
#include <set>

#include "forms/FileTexts.h"
#include "forms/LoadoutMistakes.h"
#include "tests/support/TestMain.h"
#include "words/FileFailures.h"
#include "words/LoadoutMistakes.h"

namespace {

using Kind = loadout::LoadoutMistake::Kind;
using loadout::FailedStep;
using loadout::FailureCause;
using loadout::FileStatus;
using loadout::NumberRole;

// The first two letters of LANG decide: anything but de, fr or ru counts as English, so an unset
// LANG, LANG=C or en_GB.UTF-8 all take the byte-for-byte comparison.
bool InEnglish() {
  const QString language = qEnvironmentVariable("LANG").left(2);
  return language != "de" && language != "fr" && language != "ru";
}

// One mistake of each kind, with values that show whether each is in its place.
std::vector<loadout::LoadoutMistake> EveryMistake() {
  // One sample of each kind; everyMistakeKindHasASample compares the number of distinct kinds here
  // with NameNotText's value plus one, so a new kind with no sample here makes that count fail.
  return {
      {.What = Kind::NoGroup},
      {.What = Kind::ControlByte, .Found = "\x07"},
      {.What = Kind::UnknownLine, .Found = "weapon"},
      {.What = Kind::NumberMissing, .Found = "slot", .Number = NumberRole::Slot, .High = 31},
      {.What = Kind::NumberOutOfRange, .Found = "300", .Number = NumberRole::Racks, .High = 255},
      {.What = Kind::WrongPylons, .Found = "2 9", .Group = 1},
      {.What = Kind::AfterGroupNumber, .Found = "five"},
      {.What = Kind::SlotBeforeGroup},
      {.What = Kind::NoRacksWord},
      {.What = Kind::NoWeapon},
      {.What = Kind::GroupTwice, .Group = 3},
      {.What = Kind::SlotTwice, .Group = 2, .Slot = 17},
      {.What = Kind::NoSuchCode, .Found = "ZZ"},
      {.What = Kind::NoSuchName, .Found = "AGM-65Z", .Near = {{"AGM-65B", {4}}, {"AGM-65A", {12}}}},
      {.What = Kind::SharedName, .Found = "300 Gal Tank", .Ids = {72, 180}},
      {.What = Kind::OtherName, .Found = "Mk-83", .Id = 5},
      {.What = Kind::NameOfOddId, .Id = 900},
      {.What = Kind::JsonEndsEarly},
      {.What = Kind::JsonSyntax, .Found = "}"},
      {.What = Kind::KeyTwice, .Found = "slot"},
      {.What = Kind::NotAnObject},
      {.What = Kind::UnknownKey, .Found = "colour"},
      {.What = Kind::MissingKey, .Found = "racks"},
      {.What = Kind::OtherFormat, .Found = "\"other\""},
      {.What = Kind::OtherVersion, .Found = "2"},
      {.What = Kind::GroupsNotArray},
      {.What = Kind::NoGroupInArray},
      {.What = Kind::GroupNotObject},
      {.What = Kind::JsonNumberOutOfRange,
       .Found = "40000",
       .Number = NumberRole::Id,
       .Low = -32768,
       .High = 32767},
      {.What = Kind::JsonWrongPylons, .Found = "[1, 2]", .Group = 0},
      {.What = Kind::SlotsNotArray},
      {.What = Kind::SlotNotObject},
      {.What = Kind::SlotWithoutWeapon},
      {.What = Kind::CodeNotText},
      {.What = Kind::CodeNotId, .Found = "\"04\"", .Id = 4, .GivenId = 5},
      {.What = Kind::NameNotText},
  };
}

// The values a mistake's words must show, as the window shows them.
QStringList ValuesOf(const loadout::LoadoutMistake& m) {
  QStringList values;
  // The control byte is expected as the four characters of its escape, not as the raw byte; every
  // other Found text is expected exactly as given.
  if (!m.Found.empty()) values << (m.Found == "\x07" ? "\\x07" : QString::fromStdString(m.Found));
  // Only numbers above 1 or below 0 are required, so the Group of 0 or 1 in the WrongPylons rows
  // adds nothing. NumberOutOfRange yields 300 and 255; JsonNumberOutOfRange yields 40000, -32768
  // and 32767.
  for (const int number : {m.Group, m.Slot, m.Id, m.GivenId, m.Low, m.High})
    if (number > 1 || number < 0) values << QString::number(number);
  // Only the names of near matches are required, not their ids: NoSuchName must show AGM-65Z,
  // AGM-65B and AGM-65A.
  for (const loadout::NearName& near : m.Near) values << QString::fromStdString(near.Name);
  return values;
}

// Tag names the data row; Values are the strings each translation must contain, already in the
// form the window prints them.
struct FailureCase {
  const char* Tag;
  FileStatus Status;
  loadout::FailureDetail Detail;
  QStringList Values;
};

// One path for every case; no file is made there, it only has to appear in the words.
const std::string Path = "/games/quorix4.wld";

std::vector<FailureCase> EveryFailure() {
  const QString path = QString::fromStdString(Path);
  const QString backup = path + ".bak";
  // Several rows share a status and differ only in Step or Cause, so the Tag, not the status,
  // tells them apart. Rows with no values check only that the text is translated and has no
  // placeholder left.
  return {
      {"too short", FileStatus::TooShort, {.Size = 500, .Needed = 898}, {"500", "898"}},
      {"text", FileStatus::NotLoadData, {.Path = Path}, {path}},
      {"changed on disk", FileStatus::ChangedOnDisk, {}, {}},
      {"busy", FileStatus::Busy, {}, {path}},
      {"over the limit",
       FileStatus::OverSizeLimit,
       {.Step = FailedStep::Write, .Limit = 100, .End = 898},
       {"100", "898"}},
      {"backup over the limit",
       FileStatus::OverSizeLimit,
       {.Step = FailedStep::BackupCopy, .Limit = 100, .End = 1024},
       {"100", "1024"}},
      {"text over the limit",
       FileStatus::OverSizeLimit,
       {.Step = FailedStep::Replace, .Limit = 8, .End = 300},
       {"8", "300"}},
      {"not a backup", FileStatus::NotABackup, {.Path = Path + ".bak", .Size = 10}, {backup, "10"}},
      {"read-only", FileStatus::ReadOnly, {.Path = Path, .Mode = 0444}, {path, "0444"}},
      {"load data target", FileStatus::LoadDataTarget, {.Path = Path}, {path}},
      {"dangling link", FileStatus::DanglingLink, {.Path = Path}, {path}},
      {"nothing read", FileStatus::NotRead, {}, {}},
      {"unusable", FileStatus::CannotOpen, {}, {}},
      {"no regular file", FileStatus::CannotOpen, {.Cause = FailureCause::NotRegular}, {}},
      {"a backup that is no regular file",
       FileStatus::BackupFailed,
       {.Path = Path + ".bak", .Cause = FailureCause::NotRegular},
       {backup}},
      {"size changed while copied",
       FileStatus::BackupFailed,
       {.Cause = FailureCause::SizeChanged},
       {}},
      {"size changed during the save",
       FileStatus::ChangedDuringSave,
       {.Size = 1024, .Cause = FailureCause::SizeChanged, .SizeNow = 898},
       {"1024", "898"}},
      {"short write",
       FileStatus::WriteFailed,
       {.Cause = FailureCause::ShortWrite, .Written = 100, .Wanted = 544},
       {"100", "544"}},
      {"ended early", FileStatus::TooShort, {.Size = 900, .Cause = FailureCause::EndedEarly}, {}},
      {"too large", FileStatus::CannotOpen, {.Cause = FailureCause::TooLarge}, {}},
  };
}

// What a translation must be: its own words, every value in place, no placeholder left.
void VerifyTranslated(const QString& shown, const std::string& english, const QStringList& values) {
  // A translation identical to the English counts as missing, so every language's text must differ
  // from the tool's.
  QVERIFY2(shown != QString::fromStdString(english), qPrintable("untranslated: " + shown));
  for (const QString& value : values)
    QVERIFY2(shown.contains(value), qPrintable(value + " missing from: " + shown));
  // Catches Qt argument markers %1 to %9 and %n that were never filled in; a percent sign before
  // any other character passes.
  QVERIFY2(!shown.contains(QRegularExpression("%[1-9n]")), qPrintable("placeholder in: " + shown));
}

}  // namespace

// Lets QTest::addColumn and QFETCH carry a whole mistake in a data row.
Q_DECLARE_METATYPE(loadout::LoadoutMistake)

class WordsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyMistakeKindHasASample();
  void mistakeWords_data();
  void mistakeWords();
  void failureWords_data();
  void failureWords();
};

void WordsTest::everyMistakeKindHasASample() {
  std::set<int> kinds;
  for (const loadout::LoadoutMistake& m : EveryMistake()) kinds.insert(static_cast<int>(m.What));
  // Assumes the kinds run from zero to NameNotText without gaps, so counting distinct samples
  // proves each value has one.
  QCOMPARE(int(kinds.size()), static_cast<int>(Kind::NameNotText) + 1);
}

void WordsTest::mistakeWords_data() {
  QTest::addColumn<loadout::LoadoutMistake>("mistake");
  for (const loadout::LoadoutMistake& m : EveryMistake())
    QTest::newRow(QByteArray::number(static_cast<int>(m.What)).constData()) << m;
}

void WordsTest::mistakeWords() {
  QFETCH(loadout::LoadoutMistake, mistake);
  const QString shown = MistakeText(mistake);
  // Both texts come from the same mistake: the window's own rendering and the English of the
  // tool's table.
  const std::string english = words::English(words::MistakeWords(mistake));
  if (InEnglish())
    QCOMPARE(shown, QString::fromStdString(english));
  else
    VerifyTranslated(shown, english, ValuesOf(mistake));
}

void WordsTest::failureWords_data() {
  QTest::addColumn<int>("row");
  const std::vector<FailureCase> cases = EveryFailure();
  // A row holds only its index; failureWords calls EveryFailure again and takes that entry, so
  // both calls must list the cases in the same order.
  for (std::size_t row = 0; row < cases.size(); ++row) QTest::newRow(cases[row].Tag) << int(row);
}

void WordsTest::failureWords() {
  QFETCH(int, row);
  const FailureCase c = EveryFailure()[static_cast<std::size_t>(row)];
  // The window's version takes the path as a QString, the tool's as std::string; Status and Detail
  // are the same for both.
  const QString shown = FailureReason(QString::fromStdString(Path), c.Status, c.Detail);
  const std::string english = words::English(words::FailureReason(Path, c.Status, c.Detail));
  if (InEnglish())
    QCOMPARE(shown, QString::fromStdString(english));
  else
    VerifyTranslated(shown, english, c.Values);
}

QWL_TEST_MAIN(WordsTest)
#include "tst_words.moc"
