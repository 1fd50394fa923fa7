// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace cli {

inline constexpr const char* ProgramName = "quorix-loadout";

/** the program's help, or a command's when `command` names one */
std::string HelpText(const std::string& command);

/** "quorix-loadout 1.0.0" */
std::string VersionText();

}  // namespace cli
