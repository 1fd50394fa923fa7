// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/LoadoutJson.h"

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "loadout/Catalogue.h"
#include "loadout/JsonDocument.h"
#include "loadout/Quoted.h"
#include "loadout/WeaponLookup.h"

namespace loadout {

using nlohmann::json;

namespace {

constexpr std::string_view Format = "quorix-loadout";
constexpr int Version = 1;

// A JSON string for the output; messages quote with Quoted.
std::string JsonString(std::string_view text) { return json(std::string(text)).dump(); }

std::vector<int> PylonsOf(int g) {
  const PylonGroup& group = PylonGroups[static_cast<std::size_t>(g)];
  if (group.RightPylon == 0) return {group.LeftPylon};
  return {group.LeftPylon, group.RightPylon};
}

std::string PylonArray(int g) {
  std::string text;
  for (const int pylon : PylonsOf(g)) text += (text.empty() ? "" : ", ") + std::to_string(pylon);
  return "[" + text + "]";
}

std::string SlotObject(const TPylonBlock& block, int slot) {
  const auto k = static_cast<std::size_t>(slot);
  const int id = block.WeaponId[k];
  std::string text = "{\"slot\": " + std::to_string(slot) + ", \"id\": " + std::to_string(id) +
                     ", \"racks\": " + std::to_string(block.Racks[k]);
  if (IsCatalogueId(id))
    text += ", \"code\": " + JsonString(WeaponCode(id)) +
            ", \"weapon\": " + JsonString(WeaponName(id - 1));
  return text + "}";
}

std::string GroupObject(const GroupLoadout& group) {
  std::string slots;
  for (int slot = 0; slot < SlotCount; ++slot) {
    if (SlotEmpty(group.Block, slot)) continue;
    slots += (slots.empty() ? "\n" : ",\n") + std::string("      ") + SlotObject(group.Block, slot);
  }
  return "{\"group\": " + std::to_string(group.Group) + ", \"pylons\": " + PylonArray(group.Group) +
         ", \"slots\": [" + (slots.empty() ? "" : slots + "\n    ") + "]}";
}

/** a whole number, however the parser stored it; none for fractions, text and the like */
std::optional<std::int64_t> WholeNumber(const json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::nullopt;
}

// Checks the tree against the fixed form and builds the groups; stops at the first error.
class JsonReader {
 public:
  explicit JsonReader(const JsonDocument& document) : document_(document) {}
  LoadoutParse Read();

 private:
  bool KeysAllowed(const std::string& at, const json& object,
                   std::initializer_list<std::string_view> allowed,
                   std::initializer_list<std::string_view> required);
  std::optional<int> Number(const std::string& at, const json& value, int low, int high,
                            const std::string& what);
  bool ReadTop(const json& root);
  bool ReadGroup(const std::string& at, const json& group);
  bool ReadPylons(const std::string& at, const json& pylons, int g);
  bool ReadSlot(const std::string& at, const json& slot, GroupLoadout& group,
                std::bitset<SlotCount>& listed);
  bool ReadWeapon(const std::string& at, const json& slot, int& id);
  bool ReadCode(const std::string& at, const json& code, bool known, int& id);
  bool ReadName(const std::string& at, const json& weapon, bool known, int& id);
  bool Fail(const std::string& at, std::string message);
  bool FailAtKey(const std::string& at, std::string message);

  const JsonDocument& document_;
  LoadoutParse result_;
  std::bitset<GroupCount> named_;
};

LoadoutParse JsonReader::Read() {
  if (!ReadTop(document_.Root())) result_.Groups.clear();
  return std::move(result_);
}

bool JsonReader::Fail(const std::string& at, std::string message) {
  result_.Error = document_.ValueError(at, std::move(message));
  return false;
}

bool JsonReader::FailAtKey(const std::string& at, std::string message) {
  result_.Error = document_.KeyError(at, std::move(message));
  return false;
}

bool JsonReader::KeysAllowed(const std::string& at, const json& object,
                             std::initializer_list<std::string_view> allowed,
                             std::initializer_list<std::string_view> required) {
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (const std::string_view name : allowed) known = known || key == name;
    if (!known) return FailAtKey(JsonDocument::Child(at, key), "unknown key " + Quoted(key));
  }
  for (const std::string_view name : required) {
    if (!object.contains(name)) return Fail(at, "the key " + Quoted(name) + " is missing");
  }
  return true;
}

std::optional<int> JsonReader::Number(const std::string& at, const json& value, int low, int high,
                                      const std::string& what) {
  const std::optional<std::int64_t> number = WholeNumber(value);
  if (number && *number >= low && *number <= high) return static_cast<int>(*number);
  Fail(at, "expected " + what + " from " + std::to_string(low) + " to " + std::to_string(high) +
               ", found " + value.dump());
  return std::nullopt;
}

bool JsonReader::ReadTop(const json& root) {
  if (!root.is_object())
    return Fail("", "expected an object with \"format\", \"version\" and \"groups\"");
  if (!KeysAllowed("", root, {"format", "version", "groups"}, {"format", "version", "groups"}))
    return false;
  const json& format = root.at("format");
  if (!format.is_string() || format.get<std::string>() != Format)
    return Fail("/format", "expected the format " + Quoted(Format) + ", found " + format.dump());
  const json& version = root.at("version");
  if (WholeNumber(version) != Version)
    return Fail("/version",
                "expected version " + std::to_string(Version) + ", found " + version.dump());
  const json& groups = root.at("groups");
  if (!groups.is_array()) return Fail("/groups", "expected an array of groups");
  if (groups.empty()) return Fail("/groups", "no group is named");
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (!ReadGroup(JsonDocument::Child("/groups", i), groups[i])) return false;
  }
  return true;
}

bool JsonReader::ReadGroup(const std::string& at, const json& group) {
  if (!group.is_object()) return Fail(at, "expected a group object");
  if (!KeysAllowed(at, group, {"group", "pylons", "slots"}, {"group", "slots"})) return false;
  const std::string numberAt = JsonDocument::Child(at, "group");
  const std::optional<int> g =
      Number(numberAt, group.at("group"), 0, GroupCount - 1, "a group number");
  if (!g) return false;
  if (named_[static_cast<std::size_t>(*g)])
    return Fail(numberAt, "group " + std::to_string(*g) + " is named twice");
  named_.set(static_cast<std::size_t>(*g));
  if (group.contains("pylons") &&
      !ReadPylons(JsonDocument::Child(at, "pylons"), group.at("pylons"), *g))
    return false;

  const std::string slotsAt = JsonDocument::Child(at, "slots");
  const json& slots = group.at("slots");
  if (!slots.is_array()) return Fail(slotsAt, "expected an array of slots");
  GroupLoadout loaded{*g, {}, document_.ValueError(at, {}).Line};
  std::bitset<SlotCount> listed;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!ReadSlot(JsonDocument::Child(slotsAt, i), slots[i], loaded, listed)) return false;
  }
  result_.Groups.push_back(loaded);
  return true;
}

bool JsonReader::ReadPylons(const std::string& at, const json& pylons, int g) {
  json expected = json::array();
  for (const int pylon : PylonsOf(g)) expected.push_back(pylon);
  if (pylons == expected) return true;
  return Fail(
      at, "group " + std::to_string(g) + " is pylons " + PylonArray(g) + ", not " + pylons.dump());
}

bool JsonReader::ReadSlot(const std::string& at, const json& slot, GroupLoadout& group,
                          std::bitset<SlotCount>& listed) {
  if (!slot.is_object()) return Fail(at, "expected a slot object");
  if (!KeysAllowed(at, slot, {"slot", "id", "racks", "code", "weapon"}, {"slot", "racks"}))
    return false;
  const std::string numberAt = JsonDocument::Child(at, "slot");
  const std::optional<int> number =
      Number(numberAt, slot.at("slot"), 0, SlotCount - 1, "a slot number");
  if (!number) return false;
  const auto k = static_cast<std::size_t>(*number);
  if (listed[k])
    return Fail(numberAt, "slot " + std::to_string(*number) + " is listed twice in group " +
                              std::to_string(group.Group));
  const std::optional<int> racks = Number(JsonDocument::Child(at, "racks"), slot.at("racks"), 0,
                                          std::numeric_limits<std::uint8_t>::max(), "a rack count");
  if (!racks) return false;
  int id = 0;
  if (!ReadWeapon(at, slot, id)) return false;
  listed.set(k);
  group.Block.WeaponId[k] = static_cast<std::int16_t>(id);
  group.Block.Racks[k] = static_cast<std::uint8_t>(*racks);
  return true;
}

// The id from "id", "code" or "weapon", in that order of trust; the others must agree.
bool JsonReader::ReadWeapon(const std::string& at, const json& slot, int& id) {
  const bool hasId = slot.contains("id");
  const bool hasCode = slot.contains("code");
  if (!hasId && !hasCode && !slot.contains("weapon"))
    return Fail(at, "a slot needs \"id\", \"code\" or \"weapon\"");
  if (hasId) {
    const std::optional<int> given = Number(JsonDocument::Child(at, "id"), slot.at("id"),
                                            std::numeric_limits<std::int16_t>::min(),
                                            std::numeric_limits<std::int16_t>::max(), "an id");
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
  if (!code.is_string()) return Fail(at, "expected a weapon code such as \"04\"");
  const WeaponMatch match = IdOfCode(code.get<std::string>());
  if (!match.Id) return Fail(at, match.Problem);
  if (known && id != *match.Id)
    return Fail(at, "code " + code.dump() + " is id " + std::to_string(*match.Id) + ", not " +
                        std::to_string(id));
  id = *match.Id;
  return true;
}

// A name names the weapon, or must be the name of the one already named (`known`).
bool JsonReader::ReadName(const std::string& at, const json& weapon, bool known, int& id) {
  if (!weapon.is_string()) return Fail(at, "expected a weapon name");
  const std::string name = weapon.get<std::string>();
  if (known) {
    const std::string problem = NameProblem(id, name);
    return problem.empty() || Fail(at, problem);
  }
  const WeaponMatch match = IdOfName(name);
  if (!match.Id) return Fail(at, match.Problem);
  id = *match.Id;
  return true;
}

}  // namespace

std::string LoadoutJson(const std::vector<GroupLoadout>& groups) {
  std::string text = "{\n  \"format\": " + JsonString(Format) +
                     ",\n  \"version\": " + std::to_string(Version) + ",\n  \"groups\": [";
  for (std::size_t i = 0; i < groups.size(); ++i)
    text += (i == 0 ? "\n    " : ",\n    ") + GroupObject(groups[i]);
  return text + (groups.empty() ? "" : "\n  ") + "]\n}\n";
}

LoadoutParse ReadLoadoutJson(std::string_view text) {
  const JsonDocument document = JsonDocument::Read(text);
  if (document.SyntaxError()) return {{}, document.SyntaxError()};
  return JsonReader(document).Read();
}

}  // namespace loadout
