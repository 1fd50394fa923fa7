// SPDX-License-Identifier: GPL-3.0-or-later
// quorix-loadout: the load-outs of a load data file as text, for scripts and version control.
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/Usage.h"

namespace {

int Run(const cli::Arguments& args) {
  if (args.Help) return cli::Emit(cli::HelpText(args.Command), cli::ExitOk);
  if (args.Version) return cli::Emit(cli::VersionText(), cli::ExitOk);
  if (args.Command == "dump") return cli::Dump(args);
  if (args.Command == "check") return cli::Check(args);
  if (args.Command == "apply") return cli::Apply(args);
  return cli::Diff(args);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  const cli::ArgumentsParse parse = cli::ParseArguments(words);
  if (!parse.Problem.empty()) {
    cli::ReportUsage(parse.Problem);
    return cli::ExitTrouble;
  }
  return Run(parse.Args);
}
