// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/LoadoutMistakes.h"

#include <string>
#include <vector>

#include "loadout/Catalogue.h"
#include "loadout/LoadoutJson.h"
#include "loadout/LoadoutText.h"
#include "loadout/PylonGroups.h"

namespace words {
namespace {

using Kind = loadout::LoadoutMistake::Kind;
using loadout::NumberRole;

Value Code(int id) { return Text(loadout::WeaponCode(id)); }

Value Codes(const std::vector<int>& ids) {
  std::string list;
  for (const int id : ids) list += (list.empty() ? "" : ", ") + loadout::WeaponCode(id);
  return Text(list);
}

// "expected a slot number from 0 to 31 after "slot"": a sentence for each number.
Sentence NumberMissing(NumberRole role) {
  switch (role) {
    case NumberRole::Group:
      return QWL_WORDS("LoadoutMistakes", "expected a group number from %1 to %2 after \"%3\"");
    case NumberRole::Slot:
      return QWL_WORDS("LoadoutMistakes", "expected a slot number from %1 to %2 after \"%3\"");
    case NumberRole::Racks:
      return QWL_WORDS("LoadoutMistakes", "expected a rack count from %1 to %2 after \"%3\"");
    case NumberRole::Id:
      return QWL_WORDS("LoadoutMistakes", "expected an id from %1 to %2 after \"%3\"");
  }
  return {};
}

// "expected a slot number from 0 to 31, found "40"": the word the text form found.
Sentence WordOutOfRange(NumberRole role) {
  switch (role) {
    case NumberRole::Group:
      return QWL_WORDS("LoadoutMistakes", "expected a group number from %1 to %2, found \"%3\"");
    case NumberRole::Slot:
      return QWL_WORDS("LoadoutMistakes", "expected a slot number from %1 to %2, found \"%3\"");
    case NumberRole::Racks:
      return QWL_WORDS("LoadoutMistakes", "expected a rack count from %1 to %2, found \"%3\"");
    case NumberRole::Id:
      return QWL_WORDS("LoadoutMistakes", "expected an id from %1 to %2, found \"%3\"");
  }
  return {};
}

// "expected a slot number from 0 to 31, found 40": the JSON value found, written as JSON.
Sentence ValueOutOfRange(NumberRole role) {
  switch (role) {
    case NumberRole::Group:
      //: %3 is a JSON value as the load-out gives it: 7, "3", 4.5
      return QWL_WORDS("LoadoutMistakes", "expected a group number from %1 to %2, found %3");
    case NumberRole::Slot:
      //: %3 is a JSON value as the load-out gives it: 40, "3", 4.5
      return QWL_WORDS("LoadoutMistakes", "expected a slot number from %1 to %2, found %3");
    case NumberRole::Racks:
      //: %3 is a JSON value as the load-out gives it: 256, "3", 4.5
      return QWL_WORDS("LoadoutMistakes", "expected a rack count from %1 to %2, found %3");
    case NumberRole::Id:
      //: %3 is a JSON value as the load-out gives it: -32769, "3", 4.5
      return QWL_WORDS("LoadoutMistakes", "expected an id from %1 to %2, found %3");
  }
  return {};
}

Phrase Range(Sentence sentence, const loadout::LoadoutMistake& m) {
  return Say(sentence, {Number(m.Low), Number(m.High), Text(m.Found)});
}

// "no weapon is called "MK-28"; did you mean "MK-82" (05) or "MK-20" (50)?"
Phrase NoSuchName(const loadout::LoadoutMistake& m) {
  std::vector<Value> values{Text(m.Found)};
  for (const loadout::NearName& name : m.Near)
    //: a weapon's name, and the codes of all weapons of that name: "MK-82" (05)
    values.push_back(Words(
        Say(QWL_WORDS("LoadoutMistakes", "\"%1\" (%2)"), {Text(name.Name), Codes(name.Ids)})));
  switch (m.Near.size()) {
    case 0: return Say(QWL_WORDS("LoadoutMistakes", "no weapon is called \"%1\""), values);
    case 1:
      return Say(QWL_WORDS("LoadoutMistakes", "no weapon is called \"%1\"; did you mean %2?"),
                 values);
    case 2:
      return Say(QWL_WORDS("LoadoutMistakes", "no weapon is called \"%1\"; did you mean %2 or %3?"),
                 values);
    default:
      values.resize(4);
      return Say(
          QWL_WORDS("LoadoutMistakes", "no weapon is called \"%1\"; did you mean %2, %3 or %4?"),
          values);
  }
}

// Where the JSON parser stopped: the text ended, or the character there is not what JSON
// allows. The parser's own English, where there is one, is the tool's to print.
Phrase JsonSyntax(const loadout::LoadoutMistake& m) {
  if (m.What == Kind::JsonEndsEarly || m.Found.empty())
    return Say(QWL_WORDS("LoadoutMistakes", "the JSON text ends early"));
  //: %1 is the character where the JSON text goes wrong: } or ,
  return Say(QWL_WORDS("LoadoutMistakes", "unexpected \"%1\" in the JSON text"), {Text(m.Found)});
}

// "group 4 is pylon 5", "group 1 is pylons 2 8": counted by the group's pylons.
Phrase WrongPylons(const loadout::LoadoutMistake& m, const std::string& pylons) {
  const std::int64_t count = loadout::PylonCount(m.Group);
  if (m.Found.empty())
    //: %1 is the group's number, %2 its pylons as its line gives them: 2 8, or 5; %n is
    //: how many pylons the group has, 1 or 2, and is not shown
    return SayCounted(
        WithEnglishOne(QWL_COUNTED_WORDS("LoadoutMistakes", "group %1 is pylons %2, not none"),
                       "group %1 is pylon %2, not none"),
        count, {Number(m.Group), Text(pylons)});
  //: %1 is the group's number; %2 its pylons and %3 the pylons given, as the load-out
  //: writes them: 2 8, or [2, 8]; %n is how many pylons the group has, 1 or 2, and is not
  //: shown
  return SayCounted(
      WithEnglishOne(QWL_COUNTED_WORDS("LoadoutMistakes", "group %1 is pylons %2, not %3"),
                     "group %1 is pylon %2, not %3"),
      count, {Number(m.Group), Text(pylons), Text(m.Found)});
}

// The mistakes of the text form.
Phrase TextMistake(const loadout::LoadoutMistake& m) {
  switch (m.What) {
    case Kind::NoGroup:
      return Say(QWL_WORDS(
          "LoadoutMistakes",
          "no group is named; a load-out names each group with a line such as \"group 0\""));
    case Kind::ControlByte:
      //: %1 is the byte, as \x07
      return Say(
          QWL_WORDS("LoadoutMistakes", "unexpected control byte %1; a load-out is plain text"),
          {Text(m.Found)});
    case Kind::NotText:
      //: %1 is the bytes, each written as a backslash, x and two hex digits
      return Say(QWL_WORDS("LoadoutMistakes",
                           "unexpected %1, which is not text; a load-out is plain text in UTF-8, "
                           "or in UTF-16 with a byte-order mark"),
                 {Bytes(m.Found)});
    case Kind::UnknownLine:
      return Say(QWL_WORDS("LoadoutMistakes", "expected \"group\" or \"slot\", found \"%1\""),
                 {Text(m.Found)});
    case Kind::NumberMissing: return Range(NumberMissing(m.Number), m);
    case Kind::NumberOutOfRange: return Range(WordOutOfRange(m.Number), m);
    case Kind::WrongPylons: return WrongPylons(m, loadout::PylonsAsText(m.Group));
    case Kind::AfterGroupNumber:
      return Say(QWL_WORDS("LoadoutMistakes", "unexpected \"%1\" after the group number"),
                 {Text(m.Found)});
    case Kind::SlotBeforeGroup:
      return Say(QWL_WORDS("LoadoutMistakes", "a slot is listed before any \"group\" line"));
    case Kind::NoRacksWord:
      return Say(QWL_WORDS("LoadoutMistakes", "expected \"racks\" after the slot number"));
    case Kind::NoWeapon:
      return Say(QWL_WORDS(
          "LoadoutMistakes",
          "expected a weapon after the rack count: its code, \"id\" and a number, or its name"));
    case Kind::GroupTwice:
      return Say(QWL_WORDS("LoadoutMistakes", "group %1 is named twice"), {Number(m.Group)});
    case Kind::SlotTwice:
      return Say(QWL_WORDS("LoadoutMistakes", "slot %1 is listed twice in group %2"),
                 {Number(m.Slot), Number(m.Group)});
    default: return {};
  }
}

// The mistakes in naming a weapon, in either form.
Phrase WeaponMistake(const loadout::LoadoutMistake& m) {
  switch (m.What) {
    case Kind::NoSuchCode:
      return Say(QWL_WORDS("LoadoutMistakes", "\"%1\" is no weapon code; codes run from %2 to %3"),
                 {Text(m.Found), Code(1), Code(loadout::WeaponCount)});
    case Kind::NoSuchName: return NoSuchName(m);
    case Kind::SharedName:
      //: %1 is the name; %n how many weapons bear it, %2 their codes: 48, B4
      return SayCounted(QWL_COUNTED_WORDS("LoadoutMistakes",
                                          "\"%1\" is the name of %n weapons (%2); give its "
                                          "code"),
                        static_cast<std::int64_t>(m.Ids.size()), {Text(m.Found), Codes(m.Ids)});
    case Kind::OtherName:
      //: %1 is the weapon's code, %2 its name, %3 the name given
      return Say(QWL_WORDS("LoadoutMistakes", "weapon %1 is \"%2\", not \"%3\""),
                 {Code(m.Id), Text(std::string(loadout::WeaponName(m.Id - 1))), Text(m.Found)});
    case Kind::NameOfOddId:
      return Say(QWL_WORDS("LoadoutMistakes", "id %1 is no catalogue weapon, so it has no name"),
                 {Number(m.Id)});
    default: return {};
  }
}

// The mistakes of the JSON form.
Phrase JsonMistake(const loadout::LoadoutMistake& m) {
  switch (m.What) {
    case Kind::JsonEndsEarly:
    case Kind::JsonSyntax: return JsonSyntax(m);
    case Kind::KeyTwice:
      return Say(QWL_WORDS("LoadoutMistakes", "key \"%1\" is given twice in one object"),
                 {Text(m.Found)});
    case Kind::NotAnObject:
      return Say(QWL_WORDS("LoadoutMistakes",
                           "expected an object with \"format\", \"version\" and \"groups\""));
    case Kind::UnknownKey:
      return Say(QWL_WORDS("LoadoutMistakes", "unknown key \"%1\""), {Text(m.Found)});
    case Kind::MissingKey:
      return Say(QWL_WORDS("LoadoutMistakes", "the key \"%1\" is missing"), {Text(m.Found)});
    case Kind::OtherFormat:
      //: %1 is the format's name, quorix-loadout; %2 the value given, as JSON writes it
      return Say(QWL_WORDS("LoadoutMistakes", "expected the format \"%1\", found %2"),
                 {Text(std::string(loadout::JsonFormatName)), Text(m.Found)});
    case Kind::OtherVersion:
      //: %2 is the value given, as JSON writes it
      return Say(QWL_WORDS("LoadoutMistakes", "expected version %1, found %2"),
                 {Number(loadout::JsonFormatVersion), Text(m.Found)});
    case Kind::GroupsNotArray:
      return Say(QWL_WORDS("LoadoutMistakes", "expected an array of groups"));
    case Kind::NoGroupInArray: return Say(QWL_WORDS("LoadoutMistakes", "no group is named"));
    case Kind::GroupNotObject: return Say(QWL_WORDS("LoadoutMistakes", "expected a group object"));
    case Kind::JsonNumberOutOfRange: return Range(ValueOutOfRange(m.Number), m);
    case Kind::JsonWrongPylons: return WrongPylons(m, loadout::PylonsAsJson(m.Group));
    case Kind::SlotsNotArray:
      return Say(QWL_WORDS("LoadoutMistakes", "expected an array of slots"));
    case Kind::SlotNotObject: return Say(QWL_WORDS("LoadoutMistakes", "expected a slot object"));
    case Kind::SlotWithoutWeapon:
      return Say(QWL_WORDS("LoadoutMistakes", "a slot needs \"id\", \"code\" or \"weapon\""));
    case Kind::CodeNotText:
      return Say(QWL_WORDS("LoadoutMistakes", "expected a weapon code such as \"04\""));
    case Kind::CodeNotId:
      //: %1 is the code as JSON writes it, "04"; %2 the id it stands for, %3 the id given
      return Say(QWL_WORDS("LoadoutMistakes", "code %1 is id %2, not %3"),
                 {Text(m.Found), Number(m.Id), Number(m.GivenId)});
    case Kind::NameNotText: return Say(QWL_WORDS("LoadoutMistakes", "expected a weapon name"));
    default: return {};
  }
}

}  // namespace

Phrase MistakeWords(const loadout::LoadoutMistake& m) {
  switch (m.What) {
    case Kind::NoGroup:
    case Kind::ControlByte:
    case Kind::NotText:
    case Kind::UnknownLine:
    case Kind::NumberMissing:
    case Kind::NumberOutOfRange:
    case Kind::WrongPylons:
    case Kind::AfterGroupNumber:
    case Kind::SlotBeforeGroup:
    case Kind::NoRacksWord:
    case Kind::NoWeapon:
    case Kind::GroupTwice:
    case Kind::SlotTwice: return TextMistake(m);
    case Kind::NoSuchCode:
    case Kind::NoSuchName:
    case Kind::SharedName:
    case Kind::OtherName:
    case Kind::NameOfOddId: return WeaponMistake(m);
    default: return JsonMistake(m);
  }
}

}  // namespace words
