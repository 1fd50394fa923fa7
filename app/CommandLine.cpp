// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <string_view>

#include "loadout/Quoted.h"

namespace {

CommandLine Refused(std::string problem) {
  return {CommandLine::Action::Refuse, std::nullopt, std::move(problem)};
}

}  // namespace

// Options count up to "--"; after it every argument is a file name, even one that starts
// with a dash. The first of --help and --version decides, whatever follows it.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine result;
  bool optionsEnded = false;
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
    if (isOption && argument == "--") {
      optionsEnded = true;
    } else if (isOption && argument == "--help") {
      return {CommandLine::Action::PrintHelp, std::nullopt, {}};
    } else if (isOption && argument == "--version") {
      return {CommandLine::Action::PrintVersion, std::nullopt, {}};
    } else if (isOption) {
      return Refused("unknown option " + loadout::Quoted(argument, '\''));
    } else if (result.File) {
      return Refused("only one file can be opened");
    } else {
      result.File = std::string(argument);
    }
  }
  return result;
}

std::string UsageHelp() {
  return std::string(UsageLine) +
         "\n"
         "Edits the weapon load-outs in a Quorix 4.0 load data file (quorix4.wld).\n"
         "\n"
         "  FILE       read this load data file at start, instead of choosing one\n"
         "  --help     print this help and exit\n"
         "  --version  print the version and exit\n";
}
