// SPDX-License-Identifier: GPL-3.0-or-later
// quorix-loadout: the load-outs of a load data file as text, for scripts and version control.
#include <new>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/Usage.h"
#include "loadout/FileLayer.h"
#include "loadout/FileSizeLimit.h"

namespace {

int Run(const cli::Arguments& args) {
  if (args.Help) return cli::Emit(cli::HelpText(args.Command), cli::ExitOk);
  if (args.Version) return cli::Emit(cli::VersionText(), cli::ExitOk);
  if (args.Command == "dump") return cli::Dump(args);
  if (args.Command == "check") return cli::Check(args);
  if (args.Command == "apply") return cli::Apply(args);
  return cli::Diff(args);
}

int RunCommandLine(int argc, char** argv) {
  std::vector<std::string> words = loadout::ProgramArguments(argc, argv);
  if (!words.empty()) words.erase(words.begin());
  const cli::ArgumentsParse parse = cli::ParseArguments(words);
  if (!parse.Problem.empty()) {
    cli::ReportUsage(parse.Problem);
    return cli::ExitTrouble;
  }
  return Run(parse.Args);
}

}  // namespace

// Memory that cannot be had is trouble like any other, not a crash. The message is a constant:
// building one could need memory too. A save never stops half-way for it: it allocates nothing
// between its one write and the undoing of that write.
int main(int argc, char** argv) {
  // A write past the file-size limit fails then, and is told, instead of killing us.
  if (!loadout::SurviveFileSizeLimit()) {
    static_cast<void>(loadout::WriteAll(loadout::FileHandle::StandardError(),
                                        "quorix-loadout: cannot set up signals\n"));
    return cli::ExitTrouble;
  }
  try {
    return RunCommandLine(argc, argv);
  } catch (const std::bad_alloc&) {
    static_cast<void>(
        loadout::WriteAll(loadout::FileHandle::StandardError(), "quorix-loadout: out of memory\n"));
    return cli::ExitTrouble;
  }
}
