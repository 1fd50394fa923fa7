// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>

/** What the command line asks for. */
struct CommandLine {
  enum class Action { Edit, PrintHelp, PrintVersion, Refuse };
  enum class Problem { None, UnknownOption, SecondFile };
  Action Todo = Action::Edit;
  /** with Edit: the file to read at start, as the file system's bytes */
  std::optional<std::string> File;
  /** with Refuse: what is wrong */
  Problem Wrong = Problem::None;
  /** with UnknownOption: the option as it was given */
  std::string Option;
};

/** reads `quorix-weapon-loader [--help | --version] [--] [FILE]` */
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The texts below are in the user's language once the catalogues are installed.

/** what is wrong with a refused command line, for the user */
QString ProblemText(const CommandLine& line);
/** what --help prints */
QString UsageHelp();
/** the line that tells how the program is called */
QString UsageLine();
