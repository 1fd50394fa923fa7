// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "loadout/GroupLoadout.h"

namespace cli {

// Exit codes as diff(1) has them.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFound = 1;
inline constexpr int ExitTrouble = 2;

/** What kept a command from its work, for the one message that tells the user. */
struct Trouble {
  std::string Path;  // as the user named it; "<stdin>" for standard input; empty for none
  std::string Reason;
  std::optional<loadout::LoadoutError> At;  // where a load-out went wrong
};

/**
 * "quorix-loadout: PATH: REASON" ("quorix-loadout: REASON" without a path), or
 * "PATH:LINE:COLUMN: MESSAGE", on standard error, with control bytes escaped (\x1b)
 */
void Report(const Trouble& trouble);

/** "quorix-loadout: PROBLEM" and where to find help, on standard error */
void ReportUsage(const std::string& problem);

/** writes all of `text` to standard output and returns `code`, or reports and returns 2 */
int Emit(std::string_view text, int code);

}  // namespace cli
