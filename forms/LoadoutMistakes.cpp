// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/LoadoutMistakes.h"

#include <QCoreApplication>
#include <QStringList>

#include "forms/Shown.h"
#include "loadout/Catalogue.h"
#include "loadout/LoadoutJson.h"
#include "loadout/LoadoutText.h"
#include "loadout/Quoted.h"

namespace {

using Kind = loadout::LoadoutMistake::Kind;
using loadout::NumberRole;

// The words of a load-out's mistakes, in a context of their own.
class LoadoutMistakes {
  Q_DECLARE_TR_FUNCTIONS(LoadoutMistakes)
};

// What the load-out says, as it says it: its words are no one's to translate.
QString Word(const std::string& text) { return Shown(QString::fromStdString(text)); }

QString Code(int id) { return QString::fromStdString(loadout::WeaponCode(id)); }

QString Codes(const std::vector<int>& ids) {
  QStringList codes;
  for (const int id : ids) codes << Code(id);
  return codes.join(QStringLiteral(", "));
}

// "expected a slot number from 0 to 31 after "slot"": a sentence for each number.
QString NumberMissing(const loadout::LoadoutMistake& m) {
  switch (m.Number) {
    case NumberRole::Group:
      return LoadoutMistakes::tr("expected a group number from %1 to %2 after \"%3\"");
    case NumberRole::Slot:
      return LoadoutMistakes::tr("expected a slot number from %1 to %2 after \"%3\"");
    case NumberRole::Racks:
      return LoadoutMistakes::tr("expected a rack count from %1 to %2 after \"%3\"");
    case NumberRole::Id: return LoadoutMistakes::tr("expected an id from %1 to %2 after \"%3\"");
  }
  return {};
}

// "expected a slot number from 0 to 31, found "40"": the word the text form found.
QString WordOutOfRange(const loadout::LoadoutMistake& m) {
  switch (m.Number) {
    case NumberRole::Group:
      return LoadoutMistakes::tr("expected a group number from %1 to %2, found \"%3\"");
    case NumberRole::Slot:
      return LoadoutMistakes::tr("expected a slot number from %1 to %2, found \"%3\"");
    case NumberRole::Racks:
      return LoadoutMistakes::tr("expected a rack count from %1 to %2, found \"%3\"");
    case NumberRole::Id: return LoadoutMistakes::tr("expected an id from %1 to %2, found \"%3\"");
  }
  return {};
}

// "expected a slot number from 0 to 31, found 40": the JSON value found, written as JSON.
QString ValueOutOfRange(const loadout::LoadoutMistake& m) {
  switch (m.Number) {
    case NumberRole::Group:
      //: %3 is a JSON value as the load-out gives it: 7, "3", 4.5
      return LoadoutMistakes::tr("expected a group number from %1 to %2, found %3");
    case NumberRole::Slot:
      //: %3 is a JSON value as the load-out gives it: 40, "3", 4.5
      return LoadoutMistakes::tr("expected a slot number from %1 to %2, found %3");
    case NumberRole::Racks:
      //: %3 is a JSON value as the load-out gives it: 256, "3", 4.5
      return LoadoutMistakes::tr("expected a rack count from %1 to %2, found %3");
    case NumberRole::Id:
      //: %3 is a JSON value as the load-out gives it: -32769, "3", 4.5
      return LoadoutMistakes::tr("expected an id from %1 to %2, found %3");
  }
  return {};
}

QString Range(const QString& sentence, const loadout::LoadoutMistake& m) {
  return sentence.arg(QString::number(m.Low), QString::number(m.High), Word(m.Found));
}

QString TextPylons(int g) { return QString::fromStdString(loadout::PylonsAsText(g)); }
QString JsonPylons(int g) { return QString::fromStdString(loadout::PylonsAsJson(g)); }

// "no weapon is called "MK-28"; did you mean "MK-82" (05) or "MK-20" (50)?"
QString NoSuchName(const loadout::LoadoutMistake& m) {
  QStringList near;
  for (const loadout::NearName& name : m.Near)
    //: a weapon's name, and the codes of all weapons of that name: "MK-82" (05)
    near << LoadoutMistakes::tr("\"%1\" (%2)").arg(Word(name.Name), Codes(name.Ids));
  const QString found = Word(m.Found);
  switch (near.size()) {
    case 0: return LoadoutMistakes::tr("no weapon is called \"%1\"").arg(found);
    case 1:
      return LoadoutMistakes::tr("no weapon is called \"%1\"; did you mean %2?")
          .arg(found, near[0]);
    case 2:
      return LoadoutMistakes::tr("no weapon is called \"%1\"; did you mean %2 or %3?")
          .arg(found, near[0], near[1]);
    default:
      return LoadoutMistakes::tr("no weapon is called \"%1\"; did you mean %2, %3 or %4?")
          .arg(found, near[0], near[1], near[2]);
  }
}

// Where the JSON parser stopped: the text ended, or the character there is not what JSON
// allows; the parser's own English is for the command line.
QString JsonSyntax(const loadout::LoadoutMistake& m) {
  if (m.What == Kind::JsonEndsEarly || m.Found.empty())
    return LoadoutMistakes::tr("the JSON text ends early");
  //: %1 is the character where the JSON text goes wrong: } or ,
  return LoadoutMistakes::tr("unexpected \"%1\" in the JSON text").arg(Word(m.Found));
}

}  // namespace

QString MistakeText(const loadout::LoadoutMistake& m) {
  const QString found = Word(m.Found);
  const QString group = QString::number(m.Group);
  switch (m.What) {
    case Kind::NoGroup:
      return LoadoutMistakes::tr(
          "no group is named; a load-out names each group with a line such as \"group 0\"");
    case Kind::ControlByte:
      //: %1 is the byte, as \x07
      return LoadoutMistakes::tr("unexpected control byte %1; a load-out is plain text").arg(found);
    case Kind::NotText:
      //: %1 is the bytes, each written as a backslash, x and two hex digits
      return LoadoutMistakes::tr(
                 "unexpected %1, which is not text; a load-out is plain text in UTF-8, or in "
                 "UTF-16 with a byte-order mark")
          .arg(QString::fromStdString(loadout::Escaped(m.Found)));
    case Kind::UnknownLine:
      return LoadoutMistakes::tr("expected \"group\" or \"slot\", found \"%1\"").arg(found);
    case Kind::NumberMissing: return Range(NumberMissing(m), m);
    case Kind::NumberOutOfRange: return Range(WordOutOfRange(m), m);
    case Kind::WrongPylons:
      if (m.Found.empty())
        //: %1 is the group's number, %2 its pylons as its line gives them: 2 8
        return LoadoutMistakes::tr("group %1 is pylons %2, not none")
            .arg(group, TextPylons(m.Group));
      //: %1 is the group's number; %2 its pylons and %3 the pylons given, as the load-out
      //: writes them: 2 8, or [2, 8]
      return LoadoutMistakes::tr("group %1 is pylons %2, not %3")
          .arg(group, TextPylons(m.Group), found);
    case Kind::AfterGroupNumber:
      return LoadoutMistakes::tr("unexpected \"%1\" after the group number").arg(found);
    case Kind::SlotBeforeGroup:
      return LoadoutMistakes::tr("a slot is listed before any \"group\" line");
    case Kind::NoRacksWord: return LoadoutMistakes::tr("expected \"racks\" after the slot number");
    case Kind::NoWeapon:
      return LoadoutMistakes::tr(
          "expected a weapon after the rack count: its code, \"id\" and a number, or its name");
    case Kind::GroupTwice: return LoadoutMistakes::tr("group %1 is named twice").arg(group);
    case Kind::SlotTwice:
      return LoadoutMistakes::tr("slot %1 is listed twice in group %2")
          .arg(QString::number(m.Slot), group);
    case Kind::NoSuchCode:
      return LoadoutMistakes::tr("\"%1\" is no weapon code; codes run from %2 to %3")
          .arg(found, Code(1), Code(loadout::WeaponCount));
    case Kind::NoSuchName: return NoSuchName(m);
    case Kind::SharedName:
      //: %1 is the name; %n how many weapons bear it, %2 their codes: 48, B4
      return LoadoutMistakes::tr("\"%1\" is the name of %n weapons (%2); give its code", nullptr,
                                 int(m.Ids.size()))
          .arg(found, Codes(m.Ids));
    case Kind::OtherName:
      //: %1 is the weapon's code, %2 its name, %3 the name given
      return LoadoutMistakes::tr("weapon %1 is \"%2\", not \"%3\"")
          .arg(Code(m.Id), QString::fromUtf8(loadout::WeaponName(m.Id - 1)), found);
    case Kind::NameOfOddId:
      return LoadoutMistakes::tr("id %1 is no catalogue weapon, so it has no name").arg(m.Id);
    case Kind::JsonEndsEarly:
    case Kind::JsonSyntax: return JsonSyntax(m);
    case Kind::KeyTwice:
      return LoadoutMistakes::tr("key \"%1\" is given twice in one object").arg(found);
    case Kind::NotAnObject:
      return LoadoutMistakes::tr("expected an object with \"format\", \"version\" and \"groups\"");
    case Kind::UnknownKey: return LoadoutMistakes::tr("unknown key \"%1\"").arg(found);
    case Kind::MissingKey: return LoadoutMistakes::tr("the key \"%1\" is missing").arg(found);
    case Kind::OtherFormat:
      //: %1 is the format's name, quorix-loadout; %2 the value given, as JSON writes it
      return LoadoutMistakes::tr("expected the format \"%1\", found %2")
          .arg(QString::fromUtf8(loadout::JsonFormatName), found);
    case Kind::OtherVersion:
      //: %2 is the value given, as JSON writes it
      return LoadoutMistakes::tr("expected version %1, found %2")
          .arg(loadout::JsonFormatVersion)
          .arg(found);
    case Kind::GroupsNotArray: return LoadoutMistakes::tr("expected an array of groups");
    case Kind::NoGroupInArray: return LoadoutMistakes::tr("no group is named");
    case Kind::GroupNotObject: return LoadoutMistakes::tr("expected a group object");
    case Kind::JsonNumberOutOfRange: return Range(ValueOutOfRange(m), m);
    case Kind::JsonWrongPylons:
      return LoadoutMistakes::tr("group %1 is pylons %2, not %3")
          .arg(group, JsonPylons(m.Group), found);
    case Kind::SlotsNotArray: return LoadoutMistakes::tr("expected an array of slots");
    case Kind::SlotNotObject: return LoadoutMistakes::tr("expected a slot object");
    case Kind::SlotWithoutWeapon:
      return LoadoutMistakes::tr("a slot needs \"id\", \"code\" or \"weapon\"");
    case Kind::CodeNotText: return LoadoutMistakes::tr("expected a weapon code such as \"04\"");
    case Kind::CodeNotId:
      //: %1 is the code as JSON writes it, "04"; %2 the id it stands for, %3 the id given
      return LoadoutMistakes::tr("code %1 is id %2, not %3")
          .arg(found, QString::number(m.Id), QString::number(m.GivenId));
    case Kind::NameNotText: return LoadoutMistakes::tr("expected a weapon name");
  }
  return {};
}
