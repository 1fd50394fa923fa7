// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

/** What the command line asks for. */
struct CommandLine {
  enum class Action { Edit, PrintHelp, PrintVersion, Refuse };

  Action Todo = Action::Edit;
  /** with Edit: the file to read at start, as the file system's bytes */
  std::optional<std::string> File;
  /** with Refuse: what is wrong, for the user */
  std::string Problem;
};

/** reads `quorix-weapon-loader [--help | --version] [--] [FILE]` */
CommandLine ParseCommandLine(int argc, const char* const* argv);

/** what --help prints */
std::string UsageHelp();

/** the line that tells how the program is called */
inline constexpr const char* UsageLine = "Usage: quorix-weapon-loader [FILE]";
