// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace cli {

/** What the command line asks for. */
struct Arguments {
  std::string Command;  // "dump", "check", "apply" or "diff"; empty for none
  bool Help = false;    // of the program, or of Command when one is given
  bool Version = false;
  bool Json = false;               // dump --json
  bool DryRun = false;             // apply --dry-run (-n): say what would change, write nothing
  std::vector<std::string> Files;  // the command's operands, in order
};

/** The arguments, or why they are no valid command line. */
struct [[nodiscard]] ArgumentsParse {
  Arguments Args;
  std::string Problem;
};

/**
 * Options may stand before or after the operands; "--" ends them, and a lone "-" is an
 * operand (standard input). A command's --help wins over everything else on its line.
 */
ArgumentsParse ParseArguments(const std::vector<std::string>& words);

}  // namespace cli
