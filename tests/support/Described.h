// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

#include "loadout/SaveResult.h"

namespace loadout {

/** a failure's values, as GoogleTest prints them where an expectation on them fails */
void PrintTo(const FailureDetail& detail, std::ostream* out);

}  // namespace loadout

namespace testsupport {

/**
 * a result's kind and values, for a test's message: "status 4, cause 1, step 5, error 5
 * (Input/output error), size 0, end 0, limit 0, mode 0, path '', backup ''"
 */
std::string Described(const loadout::FileResult& result);
std::string Described(const loadout::SaveResult& result);

}  // namespace testsupport
