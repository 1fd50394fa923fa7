// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Arguments.h"

#include <array>
#include <string_view>

#include "loadout/Quoted.h"

namespace cli {
namespace {

// A command's name, how many operands it must end with, and the usage line quoted when that count
// is wrong.
struct CommandShape {
  std::string_view Name;
  std::size_t Operands;
  std::string_view Usage;
};

constexpr std::array<CommandShape, 4> Commands{{
    {"dump", 1, "dump [--json] FILE"},
    {"check", 1, "check FILE"},
    {"apply", 2, "apply [--dry-run] FILE LOADOUT"},
    {"diff", 2, "diff A B"},
}};

const CommandShape* FindCommand(std::string_view name) {
  for (const CommandShape& shape : Commands) {
    if (shape.Name == name) return &shape;
  }
  return nullptr;
}

bool IsHelp(std::string_view word) { return word == "--help" || word == "-h"; }
// A lone "-" is too short to count as an option, so it falls through to the operands as standard
// input.
bool IsOption(std::string_view word) { return word.size() > 1 && word.front() == '-'; }

// The words after the command: its options and operands.
std::string ReadCommandWords(const std::vector<std::string>& words, std::size_t from,
                             bool optionsEnded, Arguments& args) {
  // Only the first unknown option is kept, but the loop still reads every word, so a "--help"
  // after it still sets Help and wins.
  std::string problem;
  for (std::size_t i = from; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (!optionsEnded && word == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && IsHelp(word)) {
      args.Help = true;
    } else if (!optionsEnded && word == "--json" && args.Command == "dump") {
      args.Json = true;
    } else if (!optionsEnded && (word == "--dry-run" || word == "-n") && args.Command == "apply") {
      args.DryRun = true;
    } else if (!optionsEnded && IsOption(word)) {
      if (problem.empty())
        problem = "unknown option " + loadout::Quoted(word, '\'') + " for " + args.Command;
    } else {
      args.Files.push_back(word);
    }
  }
  return problem;
}

}  // namespace

ArgumentsParse ParseArguments(const std::vector<std::string>& words) {
  ArgumentsParse parse;
  Arguments& args = parse.Args;
  std::size_t i = 0;
  bool optionsEnded = false;
  for (; i < words.size() && IsOption(words[i]); ++i) {
    if (words[i] == "--") {
      // Ends the options before the command as well as after it.
      optionsEnded = true;
      // Break skips the loop's own increment, so i is stepped past "--" here to land on the
      // command.
      ++i;
      break;
    }
    if (IsHelp(words[i]))
      args.Help = true;
    else if (words[i] == "--version")
      args.Version = true;
    else
      return {args, "unknown option " + loadout::Quoted(words[i], '\'')};
  }
  // Help or version before the command ends the parse with Command left empty, whatever words
  // follow.
  if (args.Help || args.Version) return parse;
  if (i == words.size()) return {args, "no command given"};

  const CommandShape* shape = FindCommand(words[i]);
  if (!shape) return {args, "unknown command " + loadout::Quoted(words[i], '\'')};
  args.Command = std::string(shape->Name);
  parse.Problem = ReadCommandWords(words, i + 1, optionsEnded, args);
  // The operand count is judged only when no option was refused and no help was asked for: "apply
  // a" has one operand where 2 are needed.
  if (parse.Problem.empty() && !args.Help && args.Files.size() != shape->Operands)
    parse.Problem = "wrong number of operands; usage: quorix-loadout " + std::string(shape->Usage);
  // A command's --help also wipes an earlier unknown-option problem, so "dump --bogus --help"
  // gives help.
  if (args.Help) parse.Problem.clear();
  return parse;
}

}  // namespace cli
