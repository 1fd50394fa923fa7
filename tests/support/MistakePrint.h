// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "loadout/GroupLoadout.h"

namespace loadout {

// GoogleTest finds these by the type's namespace: a failed comparison shows the mistake's
// fields, not its bytes.
inline void PrintTo(const LoadoutMistake& m, std::ostream* out) {
  *out << "{kind " << static_cast<int>(m.What) << ", found \"" << m.Found << "\", number "
       << static_cast<int>(m.Number) << " from " << m.Low << " to " << m.High << ", group "
       << m.Group << ", slot " << m.Slot << ", id " << m.Id << ", given id " << m.GivenId
       << ", ids";
  for (const int id : m.Ids) *out << ' ' << id;
  *out << ", near";
  for (const NearName& near : m.Near) {
    *out << " \"" << near.Name << "\"";
    for (const int id : near.Ids) *out << ' ' << id;
  }
  *out << ", parser \"" << m.ParserWords << "\"}";
}

inline void PrintTo(const LoadoutError& e, std::ostream* out) {
  *out << "line " << e.Line << ", column " << e.Column << ": ";
  PrintTo(e.Mistake, out);
}

}  // namespace loadout

namespace testsupport {

/** where and what a reader refused, for a test's failure message; empty for none */
inline std::string Described(const std::optional<loadout::LoadoutError>& error) {
  if (!error) return {};
  std::ostringstream out;
  loadout::PrintTo(*error, &out);
  return out.str();
}

}  // namespace testsupport
