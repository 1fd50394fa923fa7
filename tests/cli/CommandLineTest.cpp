// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: help, version, and what a wrong command line is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/RunCli.h"
#include "tests/support/ParamName.h"

namespace {

using clitest::RunCli;

// Every command-line mistake ends with this line. Errors found after the command line has been
// accepted, such as a missing file, do not.
const std::string TryHelp = "Try 'quorix-loadout --help' for more information.\n";

// One command line and what it must produce; Exit is 0 for help and version and 2 for every
// mistake.
struct Answer {
  const char* Name;
  std::vector<std::string> Args;
  int Exit;
  std::string OutStart;  // what standard output begins with
  std::string Err;       // all of standard error
};

class CommandLine : public testing::TestWithParam<Answer> {};

TEST_P(CommandLine, Answers) {
  const Answer& answer = GetParam();
  const clitest::Run run = RunCli(answer.Args);
  EXPECT_EQ(run.Exit, answer.Exit);
  // Only the start of standard output is compared, so the help text can grow. An empty OutStart
  // instead requires standard output to be empty.
  EXPECT_EQ(run.Out.substr(0, answer.OutStart.size()), answer.OutStart) << run.Out;
  if (answer.OutStart.empty()) {
    EXPECT_EQ(run.Out, "");
  }
  EXPECT_EQ(run.Err, answer.Err);
}

// Help wins over everything else on the line, even over operands already given or an unknown
// option before it. After "--", whether it comes before or after the command, --json is a file
// name, so the run gets as far as opening it and fails as a missing file rather than as a usage
// error.
const Answer Answers[] = {
    {"help", {"--help"}, 0, "Usage: quorix-loadout COMMAND [OPTION]... FILE...\n", ""},
    {"short help", {"-h"}, 0, "Usage: quorix-loadout COMMAND", ""},
    {"version", {"--version"}, 0, clitest::ProgramVersion() + "\n", ""},
    {"dump help", {"dump", "--help"}, 0, "Usage: quorix-loadout dump [--json] FILE\n", ""},
    {"check help", {"check", "-h"}, 0, "Usage: quorix-loadout check FILE\n", ""},
    {"apply help after operands",
     {"apply", "a", "b", "--help"},
     0,
     "Usage: quorix-loadout apply [--dry-run] FILE LOADOUT\n",
     ""},
    {"diff help despite an unknown option",
     {"diff", "--frob", "--help"},
     0,
     "Usage: quorix-loadout diff A B\n",
     ""},
    {"nothing", {}, 2, "", "quorix-loadout: no command given\n" + TryHelp},
    {"unknown command", {"frob", "x"}, 2, "", "quorix-loadout: unknown command 'frob'\n" + TryHelp},
    {"unknown option", {"--frob"}, 2, "", "quorix-loadout: unknown option '--frob'\n" + TryHelp},
    {"json for check",
     {"check", "--json", "x.wld"},
     2,
     "",
     "quorix-loadout: unknown option '--json' for check\n" + TryHelp},
    {"dump without file",
     {"dump", "--json"},
     2,
     "",
     "quorix-loadout: wrong number of operands; usage: quorix-loadout dump [--json] FILE\n" +
         TryHelp},
    {"apply with one operand",
     {"apply", "x.wld"},
     2,
     "",
     "quorix-loadout: wrong number of operands; usage: quorix-loadout apply [--dry-run] FILE "
     "LOADOUT\n" +
         TryHelp},
    {"diff with three",
     {"diff", "a", "b", "c"},
     2,
     "",
     "quorix-loadout: wrong number of operands; usage: quorix-loadout diff A B\n" + TryHelp},
    {"an option after --- is an operand",
     {"check", "--", "--json"},
     2,
     "",
     "quorix-loadout: --json: No such file or directory\n"},
    {"-- before the command ends the options too",
     {"--", "check", "--json"},
     2,
     "",
     "quorix-loadout: --json: No such file or directory\n"},
    {"standard input named twice",
     {"diff", "-", "-"},
     2,
     "",
     "quorix-loadout: standard input can be named only once\n"},
};

INSTANTIATE_TEST_SUITE_P(Cli, CommandLine, testing::ValuesIn(Answers), testsupport::ByName());

}  // namespace
