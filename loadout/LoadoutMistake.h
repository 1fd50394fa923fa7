// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace loadout {

/** The number a load-out gives out of its range, or leaves out. */
enum class NumberRole { Group, Slot, Racks, Id };

/** A catalogue name near one that names no weapon, with the ids of all that bear it. */
struct NearName {
  std::string Name{};
  std::vector<int> Ids{};

  bool operator==(const NearName&) const = default;
};

/**
 * What is wrong with a load-out: its kind, and the words and numbers of the load-out that show
 * it. The core words none of it; quorix-loadout and the window each word it in their language.
 */
struct LoadoutMistake {
  enum class Kind {
    // The text form.
    NoGroup,           // nothing names a group
    ControlByte,       // Found: the byte
    UnknownLine,       // Found: a line's first word, neither "group" nor "slot"
    NumberMissing,     // Number in Low..High; the line ends after the word Found
    NumberOutOfRange,  // Number in Low..High; Found: the word given
    WrongPylons,       // Group; Found: the pylons given, blank-separated, empty for none
    AfterGroupNumber,  // Found: the word after the group's number
    SlotBeforeGroup,   // a slot line before any group line
    NoRacksWord,       // no "racks" after the slot's number
    NoWeapon,          // nothing after the rack count
    // Both forms.
    NotText,      // Found: the bytes that are no part of a character, in UTF-8 or UTF-16
    GroupTwice,   // Group
    SlotTwice,    // Slot in Group
    NoSuchCode,   // Found: the code
    NoSuchName,   // Found: the name; Near: the catalogue names near it, nearest first
    SharedName,   // Found: the name; Ids: every weapon that bears it
    OtherName,    // Found: the name given for the catalogue weapon Id
    NameOfOddId,  // a name given for Id, which no catalogue weapon has
    // The JSON form: Found holds a value as JSON writes it.
    JsonEndsEarly,         // ParserWords
    JsonSyntax,            // ParserWords; Found: the character where the parser stopped
    KeyTwice,              // Found: the key, given twice in one object
    NotAnObject,           // the top is no object
    UnknownKey,            // Found: the key
    MissingKey,            // Found: the key
    OtherFormat,           // Found: the "format" value
    OtherVersion,          // Found: the "version" value
    GroupsNotArray,        // "groups" is no array
    NoGroupInArray,        // "groups" is empty
    GroupNotObject,        // an entry of "groups" is no object
    JsonNumberOutOfRange,  // Number in Low..High; Found: the value given
    JsonWrongPylons,       // Group; Found: the "pylons" value
    SlotsNotArray,         // "slots" is no array
    SlotNotObject,         // an entry of "slots" is no object
    SlotWithoutWeapon,     // none of "id", "code" and "weapon"
    CodeNotText,           // "code" is no string
    CodeNotId,             // Found: the code, naming Id where the slot's "id" is GivenId
    NameNotText,           // "weapon" is no string
  };

  Kind What = Kind::NoGroup;
  std::string Found{};
  NumberRole Number = NumberRole::Group;
  int Low = 0;
  int High = 0;
  int Group = 0;
  int Slot = 0;
  int Id = 0;
  int GivenId = 0;
  std::vector<int> Ids{};
  std::vector<NearName> Near{};
  // The JSON parser's own English for a syntax error, which quorix-loadout prints as it
  // stands; the window words the mistake from its kind.
  std::string ParserWords{};

  bool operator==(const LoadoutMistake&) const = default;
};

}  // namespace loadout
