// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

/** a table row's readable name as GoogleTest takes it: letters and digits, "_" for the rest */
inline std::string ParamName(std::string_view readable) {
  std::string name(readable);
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

/** for INSTANTIATE_TEST_SUITE_P: names each row by its Name field */
struct ByName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return ParamName(info.param.Name);
  }
};

}  // namespace testsupport
