// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/WeaponLookup.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "loadout/Catalogue.h"

namespace loadout {
namespace {

constexpr bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Either case: the window's find takes "0c" for "0C", and so does a load-out.
constexpr int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

std::vector<int> IdsNamed(std::string_view name) {
  std::vector<int> ids;
  for (int index = 0; index < WeaponCount; ++index) {
    if (WeaponName(index) == name) ids.push_back(index + 1);
  }
  return ids;
}

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Letters inserted, deleted, replaced or swapped with their neighbour, ignoring case.
int EditDistance(std::string_view a, std::string_view b) {
  const std::size_t m = a.size();
  const std::size_t n = b.size();
  std::vector<std::vector<int>> d(m + 1, std::vector<int>(n + 1));
  for (std::size_t i = 0; i <= m; ++i) d[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= n; ++j) d[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= m; ++i) {
    for (std::size_t j = 1; j <= n; ++j) {
      const int cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) &&
          Lower(a[i - 2]) == Lower(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[m][n];
}

// One or two letters off, or the case alone; a short name must be nearer, or every short
// name would be near it.
int MostLettersOff(std::string_view name) {
  const int length = static_cast<int>(std::min<std::size_t>(name.size(), 8));
  return std::min(2, (length - 1) / 2);
}

// The catalogue names one or two letters from `name`, the nearest only.
std::vector<std::string_view> NearestNames(std::string_view name) {
  int best = MostLettersOff(name) + 1;
  std::vector<std::string_view> nearest;
  for (int index = 0; index < WeaponCount; ++index) {
    const std::string_view candidate = WeaponName(index);
    const std::size_t longer = std::max(name.size(), candidate.size());
    if (longer - std::min(name.size(), candidate.size()) > 2) continue;  // too far, and cheap so
    const int distance = EditDistance(name, candidate);
    if (distance > best) continue;
    if (distance < best) nearest.clear();
    best = distance;
    nearest.push_back(candidate);
  }
  if (best > MostLettersOff(name)) return {};
  return nearest;
}

// A name cut short is a name whose start was typed: "GBU-12" for "GBU-12B/B". Fewer than three
// letters begin too many names to help.
constexpr std::size_t LeastPrefix = 3;

bool Begins(std::string_view whole, std::string_view start) {
  if (start.size() < LeastPrefix || start.size() >= whole.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i)
    if (Lower(whole[i]) != Lower(start[i])) return false;
  return true;
}

// The catalogue names near `name`, then those it begins, each once, with the ids of all that
// bear it; no more than a reader takes in.
std::vector<NearName> Suggestions(std::string_view name) {
  std::vector<NearName> near;
  const auto add = [&near](std::string_view candidate) {
    for (const NearName& known : near)
      if (known.Name == candidate) return;
    near.push_back({std::string(candidate), IdsNamed(candidate)});
  };
  for (const std::string_view candidate : NearestNames(name)) add(candidate);
  for (int index = 0; index < WeaponCount; ++index)
    if (Begins(WeaponName(index), name)) add(WeaponName(index));
  constexpr std::size_t MostShown = 3;
  if (near.size() > MostShown) near.resize(MostShown);
  return near;
}

}  // namespace

bool LooksLikeCode(std::string_view text) {
  return text.size() == 2 && IsHexDigit(text[0]) && IsHexDigit(text[1]);
}

WeaponMatch IdOfCode(std::string_view code) {
  if (LooksLikeCode(code)) {
    const int id = HexValue(code[0]) * 16 + HexValue(code[1]);
    if (IsCatalogueId(id)) return {id, {}};
  }
  return {std::nullopt, {.What = LoadoutMistake::Kind::NoSuchCode, .Found = std::string(code)}};
}

WeaponMatch IdOfName(std::string_view name) {
  const std::vector<int> ids = IdsNamed(name);
  if (ids.size() == 1) return {ids.front(), {}};
  using Kind = LoadoutMistake::Kind;
  if (ids.empty())
    return {std::nullopt,
            {.What = Kind::NoSuchName, .Found = std::string(name), .Near = Suggestions(name)}};
  return {std::nullopt, {.What = Kind::SharedName, .Found = std::string(name), .Ids = ids}};
}

std::optional<LoadoutMistake> NameProblem(int id, std::string_view name) {
  using Kind = LoadoutMistake::Kind;
  if (!IsCatalogueId(id)) return LoadoutMistake{.What = Kind::NameOfOddId, .Id = id};
  if (name == WeaponName(id - 1)) return std::nullopt;
  return LoadoutMistake{.What = Kind::OtherName, .Found = std::string(name), .Id = id};
}

}  // namespace loadout
