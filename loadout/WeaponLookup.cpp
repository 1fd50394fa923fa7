// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/WeaponLookup.h"

#include <vector>

#include "loadout/Catalogue.h"
#include "loadout/Quoted.h"

namespace loadout {
namespace {

constexpr bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

constexpr bool IsUpperHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

constexpr int HexValue(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

std::vector<int> IdsNamed(std::string_view name) {
  std::vector<int> ids;
  for (int index = 0; index < WeaponCount; ++index) {
    if (WeaponName(index) == name) ids.push_back(index + 1);
  }
  return ids;
}

std::string CodeList(const std::vector<int>& ids) {
  std::string list;
  for (const int id : ids) list += (list.empty() ? "" : ", ") + WeaponCode(id);
  return list;
}

}  // namespace

bool LooksLikeCode(std::string_view text) {
  return text.size() == 2 && IsHexDigit(text[0]) && IsHexDigit(text[1]);
}

WeaponMatch IdOfCode(std::string_view code) {
  if (code.size() == 2 && IsUpperHexDigit(code[0]) && IsUpperHexDigit(code[1])) {
    const int id = HexValue(code[0]) * 16 + HexValue(code[1]);
    if (IsCatalogueId(id)) return {id, {}};
  }
  return {std::nullopt, Quoted(code) + " is no weapon code; codes run from 01 to CB"};
}

WeaponMatch IdOfName(std::string_view name) {
  const std::vector<int> ids = IdsNamed(name);
  if (ids.size() == 1) return {ids.front(), {}};
  if (ids.empty()) return {std::nullopt, "no weapon is called " + Quoted(name)};
  return {std::nullopt, Quoted(name) + " is the name of " + std::to_string(ids.size()) +
                            " weapons (" + CodeList(ids) + "); give its code"};
}

std::string NameProblem(int id, std::string_view name) {
  if (!IsCatalogueId(id))
    return "id " + std::to_string(id) + " is no catalogue weapon, so it has no name";
  if (name == WeaponName(id - 1)) return {};
  return "weapon " + WeaponCode(id) + " is " + Quoted(WeaponName(id - 1)) + ", not " + Quoted(name);
}

}  // namespace loadout
