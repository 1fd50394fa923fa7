// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MistakeWords.h"

#include <vector>

#include "loadout/Catalogue.h"
#include "loadout/LoadoutJson.h"
#include "loadout/LoadoutText.h"
#include "loadout/Quoted.h"

namespace cli {
namespace {

using Kind = loadout::LoadoutMistake::Kind;
using loadout::Quoted;

std::string NumberName(loadout::NumberRole role) {
  switch (role) {
    case loadout::NumberRole::Group: return "a group number";
    case loadout::NumberRole::Slot: return "a slot number";
    case loadout::NumberRole::Racks: return "a rack count";
    case loadout::NumberRole::Id: return "an id";
  }
  return {};
}

// "expected a group number from 0 to 4"
std::string Expected(const loadout::LoadoutMistake& mistake) {
  return "expected " + NumberName(mistake.Number) + " from " + std::to_string(mistake.Low) +
         " to " + std::to_string(mistake.High);
}

std::string CodeList(const std::vector<int>& ids) {
  std::string list;
  for (const int id : ids) list += (list.empty() ? "" : ", ") + loadout::WeaponCode(id);
  return list;
}

// "; did you mean "MK-82" (05) or "MK-20" (50)?", or nothing when no name is near
std::string Suggestion(const std::vector<loadout::NearName>& near) {
  if (near.empty()) return {};
  std::string text;
  for (std::size_t i = 0; i < near.size(); ++i) {
    if (i > 0) text += i + 1 == near.size() ? " or " : ", ";
    text += Quoted(near[i].Name) + " (" + CodeList(near[i].Ids) + ")";
  }
  return "; did you mean " + text + "?";
}

std::string GroupIs(int g) { return "group " + std::to_string(g) + " is "; }

}  // namespace

std::string MistakeText(const loadout::LoadoutMistake& m) {
  switch (m.What) {
    case Kind::NoGroup:
      return "no group is named; a load-out names each group with a line such as \"group 0\"";
    case Kind::ControlByte:
      return "unexpected control byte " + loadout::Escaped(m.Found) + "; a load-out is plain text";
    case Kind::NotText:
      return "unexpected " + loadout::Escaped(m.Found) +
             ", which is not text; a load-out is plain text in UTF-8, or in UTF-16 with a "
             "byte-order mark";
    case Kind::UnknownLine: return "expected \"group\" or \"slot\", found " + Quoted(m.Found);
    case Kind::NumberMissing: return Expected(m) + " after " + Quoted(m.Found);
    case Kind::NumberOutOfRange: return Expected(m) + ", found " + Quoted(m.Found);
    case Kind::WrongPylons:
      return GroupIs(m.Group) + "pylons " + loadout::PylonsAsText(m.Group) + ", not " +
             (m.Found.empty() ? "none" : m.Found);
    case Kind::AfterGroupNumber: return "unexpected " + Quoted(m.Found) + " after the group number";
    case Kind::SlotBeforeGroup: return "a slot is listed before any \"group\" line";
    case Kind::NoRacksWord: return "expected \"racks\" after the slot number";
    case Kind::NoWeapon:
      return "expected a weapon after the rack count: its code, \"id\" and a number, or its name";
    case Kind::GroupTwice: return GroupIs(m.Group) + "named twice";
    case Kind::SlotTwice:
      return "slot " + std::to_string(m.Slot) + " is listed twice in group " +
             std::to_string(m.Group);
    case Kind::NoSuchCode:
      return Quoted(m.Found) + " is no weapon code; codes run from " + loadout::WeaponCode(1) +
             " to " + loadout::WeaponCode(loadout::WeaponCount);
    case Kind::NoSuchName: return "no weapon is called " + Quoted(m.Found) + Suggestion(m.Near);
    case Kind::SharedName:
      return Quoted(m.Found) + " is the name of " + std::to_string(m.Ids.size()) + " weapons (" +
             CodeList(m.Ids) + "); give its code";
    case Kind::OtherName:
      return "weapon " + loadout::WeaponCode(m.Id) + " is " +
             Quoted(loadout::WeaponName(m.Id - 1)) + ", not " + Quoted(m.Found);
    case Kind::NameOfOddId:
      return "id " + std::to_string(m.Id) + " is no catalogue weapon, so it has no name";
    case Kind::JsonEndsEarly:
      return m.ParserWords.empty() ? "the JSON text ends early" : m.ParserWords;
    case Kind::JsonSyntax: return m.ParserWords;
    case Kind::KeyTwice: return "key " + Quoted(m.Found) + " is given twice in one object";
    case Kind::NotAnObject: return "expected an object with \"format\", \"version\" and \"groups\"";
    case Kind::UnknownKey: return "unknown key " + Quoted(m.Found);
    case Kind::MissingKey: return "the key " + Quoted(m.Found) + " is missing";
    case Kind::OtherFormat:
      return "expected the format " + Quoted(loadout::JsonFormatName) + ", found " + m.Found;
    case Kind::OtherVersion:
      return "expected version " + std::to_string(loadout::JsonFormatVersion) + ", found " +
             m.Found;
    case Kind::GroupsNotArray: return "expected an array of groups";
    case Kind::NoGroupInArray: return "no group is named";
    case Kind::GroupNotObject: return "expected a group object";
    case Kind::JsonNumberOutOfRange: return Expected(m) + ", found " + m.Found;
    case Kind::JsonWrongPylons:
      return GroupIs(m.Group) + "pylons " + loadout::PylonsAsJson(m.Group) + ", not " + m.Found;
    case Kind::SlotsNotArray: return "expected an array of slots";
    case Kind::SlotNotObject: return "expected a slot object";
    case Kind::SlotWithoutWeapon: return "a slot needs \"id\", \"code\" or \"weapon\"";
    case Kind::CodeNotText: return "expected a weapon code such as \"04\"";
    case Kind::CodeNotId:
      return "code " + m.Found + " is id " + std::to_string(m.Id) + ", not " +
             std::to_string(m.GivenId);
    case Kind::NameNotText: return "expected a weapon name";
  }
  return {};
}

}  // namespace cli
