// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/LoadoutJson.h"

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "loadout/Catalogue.h"
#include "loadout/JsonDocument.h"
#include "loadout/WeaponLookup.h"

namespace loadout {

using nlohmann::json;

namespace {

using Kind = LoadoutMistake::Kind;

// What the top object's "format" and "version" must equal, and what LoadoutJson writes for them.
constexpr std::string_view Format = JsonFormatName;
constexpr int Version = JsonFormatVersion;

// A JSON string for the output.
std::string JsonString(std::string_view text) { return json(std::string(text)).dump(); }

// Gives just the left pylon when the right one is 0, else left then right. g indexes PylonGroups
// directly, so callers pass a group already known to be 0..4.
std::vector<int> PylonsOf(int g) {
  const PylonGroup& group = PylonGroups[static_cast<std::size_t>(g)];
  if (group.RightPylon == 0) return {group.LeftPylon};
  return {group.LeftPylon, group.RightPylon};
}

// Keys are written by hand so they always come in the order slot, id, racks, code, weapon.
// WeaponCode takes the id itself while WeaponName takes id - 1, so id 4 looks up name 3.
std::string SlotObject(const TPylonBlock& block, int slot) {
  const auto k = static_cast<std::size_t>(slot);
  const int id = block.WeaponId[k];
  std::string text = "{\"slot\": " + std::to_string(slot) + ", \"id\": " + std::to_string(id) +
                     ", \"racks\": " + std::to_string(block.Racks[k]);
  // An id outside the catalogue is written with id and racks alone, which the reader accepts
  // because "id" by itself names the weapon.
  if (IsCatalogueId(id))
    text += ", \"code\": " + JsonString(WeaponCode(id)) +
            ", \"weapon\": " + JsonString(WeaponName(id - 1));
  return text + "}";
}

// Empty slots are skipped. The first slot follows a line end, later ones a comma and line end,
// each indented six blanks, and "]" gets its own line indented four; a group with no slot writes
// "slots": [] on one line.
std::string GroupObject(const GroupLoadout& group) {
  std::string slots;
  for (int slot = 0; slot < SlotCount; ++slot) {
    if (SlotEmpty(group.Block, slot)) continue;
    slots += (slots.empty() ? "\n" : ",\n") + std::string("      ") + SlotObject(group.Block, slot);
  }
  return "{\"group\": " + std::to_string(group.Group) +
         ", \"pylons\": " + PylonsAsJson(group.Group) + ", \"slots\": [" +
         (slots.empty() ? "" : slots + "\n    ") + "]}";
}

/** a whole number, however the parser stored it; none for fractions, text and the like */
std::optional<std::int64_t> WholeNumber(const json& value) {
  // An unsigned value above the int64 maximum becomes that maximum, which lies outside every range
  // Number accepts, so it is reported as out of range rather than wrapping to a negative number.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(number);
  }
  // A float such as 3.0, a string or a bool gives none, so the caller reports it as out of range.
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::nullopt;
}

// Checks the tree against the fixed form and builds the groups; stops at the first error.
class JsonReader {
 public:
  // Holds the document by reference, so it must outlive the reader; Read moves result_ out and is
  // meant to be called once.
  explicit JsonReader(const JsonDocument& document) : document_(document) {}
  LoadoutParse Read();

 private:
  bool KeysAllowed(const std::string& at, const json& object,
                   std::initializer_list<std::string_view> allowed,
                   std::initializer_list<std::string_view> required);
  std::optional<int> Number(const std::string& at, const json& value, int low, int high,
                            NumberRole what);
  bool ReadTop(const json& root);
  bool ReadGroup(const std::string& at, const json& group);
  bool ReadPylons(const std::string& at, const json& pylons, int g);
  bool ReadSlot(const std::string& at, const json& slot, GroupLoadout& group,
                std::bitset<SlotCount>& listed);
  bool ReadWeapon(const std::string& at, const json& slot, int& id);
  bool ReadCode(const std::string& at, const json& code, bool known, int& id);
  bool ReadName(const std::string& at, const json& weapon, bool known, int& id);
  bool Fail(const std::string& at, LoadoutMistake mistake);
  bool FailAtKey(const std::string& at, LoadoutMistake mistake);

  const JsonDocument& document_;
  LoadoutParse result_;
  // The groups seen anywhere in "groups", so a number given by two entries is GroupTwice.
  std::bitset<GroupCount> named_;
};

LoadoutParse JsonReader::Read() {
  // On failure the groups and slots already built are dropped, so the caller sees only Error.
  if (!ReadTop(document_.Root())) {
    result_.Groups.clear();
    result_.Slots.clear();
  }
  return std::move(result_);
}

bool JsonReader::Fail(const std::string& at, LoadoutMistake mistake) {
  // ValueError places the mistake at the value the pointer `at` names; returning false lets
  // callers write `return Fail(...)`.
  result_.Error = document_.ValueError(at, std::move(mistake));
  return false;
}

bool JsonReader::FailAtKey(const std::string& at, LoadoutMistake mistake) {
  // Places the mistake at the key itself rather than its value, so an unknown key is marked where
  // it is spelled.
  result_.Error = document_.KeyError(at, std::move(mistake));
  return false;
}

bool JsonReader::KeysAllowed(const std::string& at, const json& object,
                             std::initializer_list<std::string_view> allowed,
                             std::initializer_list<std::string_view> required) {
  // Unknown keys are checked before missing ones, so an object with both reports the unknown key
  // first; a missing key is placed at the object, since it has no position of its own.
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (const std::string_view name : allowed) known = known || key == name;
    if (!known)
      return FailAtKey(JsonDocument::Child(at, key), {.What = Kind::UnknownKey, .Found = key});
  }
  for (const std::string_view name : required) {
    if (!object.contains(name))
      return Fail(at, {.What = Kind::MissingKey, .Found = std::string(name)});
  }
  return true;
}

std::optional<int> JsonReader::Number(const std::string& at, const json& value, int low, int high,
                                      NumberRole what) {
  const std::optional<std::int64_t> number = WholeNumber(value);
  // The range is checked on the 64-bit value before narrowing, so the cast to int cannot overflow.
  if (number && *number >= low && *number <= high) return static_cast<int>(*number);
  // Found holds the value as JSON writes it, e.g. 2.5 or "3" with its quotes.
  Fail(at, {.What = Kind::JsonNumberOutOfRange,
            .Found = value.dump(),
            .Number = what,
            .Low = low,
            .High = high});
  return std::nullopt;
}

bool JsonReader::ReadTop(const json& root) {
  // The empty pointer names the whole document.
  if (!root.is_object()) return Fail("", {.What = Kind::NotAnObject});
  if (!KeysAllowed("", root, {"format", "version", "groups"}, {"format", "version", "groups"}))
    return false;
  const json& format = root.at("format");
  if (!format.is_string() || format.get<std::string>() != Format)
    return Fail("/format", {.What = Kind::OtherFormat, .Found = format.dump()});
  const json& version = root.at("version");
  // A non-number gives no value, which never equals Version, so a string "1" is OtherVersion just
  // as 2 is.
  if (WholeNumber(version) != Version)
    return Fail("/version", {.What = Kind::OtherVersion, .Found = version.dump()});
  const json& groups = root.at("groups");
  if (!groups.is_array()) return Fail("/groups", {.What = Kind::GroupsNotArray});
  // An empty array is refused, as the text form refuses a text naming no group.
  if (groups.empty()) return Fail("/groups", {.What = Kind::NoGroupInArray});
  // Groups are read in array order, and the first bad one stops the read.
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (!ReadGroup(JsonDocument::Child("/groups", i), groups[i])) return false;
  }
  return true;
}

bool JsonReader::ReadGroup(const std::string& at, const json& group) {
  if (!group.is_object()) return Fail(at, {.What = Kind::GroupNotObject});
  if (!KeysAllowed(at, group, {"group", "pylons", "slots"}, {"group", "slots"})) return false;
  const std::string numberAt = JsonDocument::Child(at, "group");
  const std::optional<int> g =
      Number(numberAt, group.at("group"), 0, GroupCount - 1, NumberRole::Group);
  if (!g) return false;
  // A repeated group is reported at its number before its pylons or slots are looked at.
  if (named_[static_cast<std::size_t>(*g)])
    return Fail(numberAt, {.What = Kind::GroupTwice, .Group = *g});
  named_.set(static_cast<std::size_t>(*g));
  if (group.contains("pylons") &&
      !ReadPylons(JsonDocument::Child(at, "pylons"), group.at("pylons"), *g))
    return false;

  const std::string slotsAt = JsonDocument::Child(at, "slots");
  const json& slots = group.at("slots");
  if (!slots.is_array()) return Fail(slotsAt, {.What = Kind::SlotsNotArray});
  // The mistake given to ValueError is empty; only its Line is kept, to record where the group
  // starts. The block starts with every slot empty.
  GroupLoadout loaded{*g, {}, document_.ValueError(at, {}).Line};
  // Slots named so far within this group only, for SlotTwice.
  std::bitset<SlotCount> listed;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!ReadSlot(JsonDocument::Child(slotsAt, i), slots[i], loaded, listed)) return false;
  }
  // The group is added only after every slot read, so a failed group never appears half built.
  result_.Groups.push_back(loaded);
  return true;
}

bool JsonReader::ReadPylons(const std::string& at, const json& pylons, int g) {
  json expected = json::array();
  for (const int pylon : PylonsOf(g)) expected.push_back(pylon);
  // The pylons must equal the group's array exactly, in the same order, so [8, 2] for [2, 8] is
  // JsonWrongPylons.
  if (pylons == expected) return true;
  return Fail(at, {.What = Kind::JsonWrongPylons, .Found = pylons.dump(), .Group = g});
}

bool JsonReader::ReadSlot(const std::string& at, const json& slot, GroupLoadout& group,
                          std::bitset<SlotCount>& listed) {
  if (!slot.is_object()) return Fail(at, {.What = Kind::SlotNotObject});
  // "id", "code" and "weapon" are all optional here; ReadWeapon then needs at least one of them.
  if (!KeysAllowed(at, slot, {"slot", "id", "racks", "code", "weapon"}, {"slot", "racks"}))
    return false;
  const std::string numberAt = JsonDocument::Child(at, "slot");
  const std::optional<int> number =
      Number(numberAt, slot.at("slot"), 0, SlotCount - 1, NumberRole::Slot);
  if (!number) return false;
  const auto k = static_cast<std::size_t>(*number);
  // A repeated slot is reported at its number before its racks or weapon are checked.
  if (listed[k])
    return Fail(numberAt, {.What = Kind::SlotTwice, .Group = group.Group, .Slot = *number});
  // 0..255, the range of the byte Racks holds.
  const std::optional<int> racks =
      Number(JsonDocument::Child(at, "racks"), slot.at("racks"), 0,
             std::numeric_limits<std::uint8_t>::max(), NumberRole::Racks);
  if (!racks) return false;
  int id = 0;
  if (!ReadWeapon(at, slot, id)) return false;
  // The slot is marked only once its weapon is read; result_.Slots keeps slots in the order they
  // were read, not in slot order.
  listed.set(k);
  result_.Slots.push_back({group.Group, *number, document_.ValueError(at, {}).Line});
  group.Block.WeaponId[k] = static_cast<std::int16_t>(id);
  group.Block.Racks[k] = static_cast<std::uint8_t>(*racks);
  return true;
}

// The id from "id", "code" or "weapon", in that order of trust; the others must agree.
bool JsonReader::ReadWeapon(const std::string& at, const json& slot, int& id) {
  // "id" is read first, then "code" must agree with it, then "weapon" must agree with whichever
  // came before; with none before, the name alone gives the id.
  const bool hasId = slot.contains("id");
  const bool hasCode = slot.contains("code");
  if (!hasId && !hasCode && !slot.contains("weapon"))
    return Fail(at, {.What = Kind::SlotWithoutWeapon});
  if (hasId) {
    // Any signed 16-bit id is accepted, not only catalogue ids, so odd ids written by a dump read
    // back.
    const std::optional<int> given = Number(
        JsonDocument::Child(at, "id"), slot.at("id"), std::numeric_limits<std::int16_t>::min(),
        std::numeric_limits<std::int16_t>::max(), NumberRole::Id);
    if (!given) return false;
    id = *given;
  }
  if (hasCode && !ReadCode(JsonDocument::Child(at, "code"), slot.at("code"), hasId, id))
    return false;
  if (slot.contains("weapon"))
    return ReadName(JsonDocument::Child(at, "weapon"), slot.at("weapon"), hasId || hasCode, id);
  return true;
}

// A code names the weapon, or must name the one the id named (`known`).
bool JsonReader::ReadCode(const std::string& at, const json& code, bool known, int& id) {
  if (!code.is_string()) return Fail(at, {.What = Kind::CodeNotText});
  const WeaponMatch match = IdOfCode(code.get<std::string>());
  if (!match.Id) return Fail(at, match.Problem);
  // Id holds the code's id and GivenId the slot's "id", so the mistake can show both.
  if (known && id != *match.Id)
    return Fail(at,
                {.What = Kind::CodeNotId, .Found = code.dump(), .Id = *match.Id, .GivenId = id});
  id = *match.Id;
  return true;
}

// A name names the weapon, or must be the name of the one already named (`known`).
bool JsonReader::ReadName(const std::string& at, const json& weapon, bool known, int& id) {
  if (!weapon.is_string()) return Fail(at, {.What = Kind::NameNotText});
  const std::string name = weapon.get<std::string>();
  if (known) {
    // NameProblem checks the name against the id already known instead of looking the name up.
    std::optional<LoadoutMistake> problem = NameProblem(id, name);
    // True when there is no problem; otherwise Fail records it and gives false.
    return !problem || Fail(at, std::move(*problem));
  }
  const WeaponMatch match = IdOfName(name);
  if (!match.Id) return Fail(at, match.Problem);
  id = *match.Id;
  return true;
}

}  // namespace

// Pylons joined by ", " inside brackets, e.g. "[2, 8]".
std::string PylonsAsJson(int g) {
  std::string text;
  for (const int pylon : PylonsOf(g)) text += (text.empty() ? "" : ", ") + std::to_string(pylon);
  return "[" + text + "]";
}

std::string LoadoutJson(const std::vector<GroupLoadout>& groups) {
  // Groups are written in the order given, not sorted by number.
  std::string text = "{\n  \"format\": " + JsonString(Format) +
                     ",\n  \"version\": " + std::to_string(Version) + ",\n  \"groups\": [";
  for (std::size_t i = 0; i < groups.size(); ++i)
    text += (i == 0 ? "\n    " : ",\n    ") + GroupObject(groups[i]);
  // An empty list writes "groups": [], which ReadLoadoutJson refuses with NoGroupInArray. The text
  // always ends with a line end.
  return text + (groups.empty() ? "" : "\n  ") + "]\n}\n";
}

LoadoutParse ReadLoadoutJson(std::string_view text) {
  const JsonDocument document = JsonDocument::Read(text);
  // A syntax error returns before any checking of the tree, with no groups or slots.
  if (document.SyntaxError()) return {{}, document.SyntaxError(), {}};
  return JsonReader(document).Read();
}

}  // namespace loadout
