// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Output.h"

#include "cli/FailureWords.h"
#include "cli/MistakeWords.h"
#include "cli/Usage.h"
#include "loadout/FileLayer.h"
#include "loadout/Quoted.h"

namespace cli {
namespace {

using loadout::Escaped;

// Nothing is left to tell the user when standard error itself fails.
void Tell(const std::string& message) {
  static_cast<void>(loadout::WriteText(loadout::FileHandle::StandardError(), message));
}

}  // namespace

// Paths and reasons may hold bytes from the input or the file system: every control byte
// reaches the terminal escaped.
void Report(const Trouble& trouble) {
  if (trouble.At) {
    const loadout::LoadoutError& at = *trouble.At;
    Tell(Escaped(trouble.Path) + ":" + std::to_string(at.Line) + ":" + std::to_string(at.Column) +
         ": " + Escaped(MistakeText(at.Mistake)) + "\n");
    return;
  }
  if (trouble.Path.empty()) {
    Tell(std::string(ProgramName) + ": " + Escaped(trouble.Reason) + "\n");
    return;
  }
  Tell(std::string(ProgramName) + ": " + Escaped(trouble.Path) + ": " + Escaped(trouble.Reason) +
       "\n");
}

void ReportUsage(const std::string& problem) {
  Tell(std::string(ProgramName) + ": " + Escaped(problem) + "\nTry '" + ProgramName +
       " --help' for more information.\n");
}

int Emit(std::string_view text, int code) {
  if (const loadout::SystemError error =
          loadout::WriteText(loadout::FileHandle::StandardOutput(), text);
      error.Failed()) {
    Report({"standard output", SystemErrorWords(error), std::nullopt});
    return ExitTrouble;
  }
  return code;
}

}  // namespace cli
