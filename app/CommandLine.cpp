// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCoreApplication>
#include <string_view>

#include "loadout/Quoted.h"

namespace {

CommandLine Refused(CommandLine::Problem problem, std::string_view option = {}) {
  return {CommandLine::Action::Refuse, std::nullopt, problem, std::string(option)};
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
      return {CommandLine::Action::PrintHelp, std::nullopt, CommandLine::Problem::None, {}};
    } else if (isOption && argument == "--version") {
      return {CommandLine::Action::PrintVersion, std::nullopt, CommandLine::Problem::None, {}};
    } else if (isOption) {
      return Refused(CommandLine::Problem::UnknownOption, argument);
    } else if (result.File) {
      return Refused(CommandLine::Problem::SecondFile);
    } else {
      result.File = std::string(argument);
    }
  }
  return result;
}

QString ProblemText(const CommandLine& line) {
  switch (line.Wrong) {
    case CommandLine::Problem::UnknownOption:
      return QCoreApplication::translate("CommandLine", "unknown option %1")
          .arg(QString::fromStdString(loadout::Quoted(line.Option, '\'')));
    case CommandLine::Problem::SecondFile:
      return QCoreApplication::translate("CommandLine", "only one file can be opened");
    case CommandLine::Problem::None: break;
  }
  return {};
}

QString UsageLine() {
  //: FILE names the argument, as the help below does.
  return QCoreApplication::translate("CommandLine", "Usage: quorix-weapon-loader [FILE]");
}

QString UsageHelp() {
  //: Keep the options as they are, and the columns lined up.
  return UsageLine() + '\n' +
         QCoreApplication::translate(
             "CommandLine",
             "Edits the weapon load-outs in a Quorix 4.0 load data file (quorix4.wld).\n"
             "\n"
             "  FILE       read this load data file at start, instead of choosing one\n"
             "  --help     print this help and exit\n"
             "  --version  print the version and exit\n");
}
