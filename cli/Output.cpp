// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/Usage.h"

namespace cli {
namespace {

/** 0, or the errno of the write that failed */
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n > 0)
      text.remove_prefix(static_cast<std::size_t>(n));
    else if (n < 0 && errno != EINTR)
      return errno;
  }
  return 0;
}

// Nothing is left to tell the user when standard error itself fails.
void Tell(const std::string& message) { static_cast<void>(WriteAll(STDERR_FILENO, message)); }

}  // namespace

void Report(const Trouble& trouble) {
  if (trouble.At) {
    const loadout::LoadoutError& at = *trouble.At;
    Tell(trouble.Path + ":" + std::to_string(at.Line) + ":" + std::to_string(at.Column) + ": " +
         at.Message + "\n");
    return;
  }
  Tell(std::string(ProgramName) + ": " + trouble.Path + ": " + trouble.Reason + "\n");
}

void ReportUsage(const std::string& problem) {
  Tell(std::string(ProgramName) + ": " + problem + "\nTry '" + ProgramName +
       " --help' for more information.\n");
}

int Emit(std::string_view text, int code) {
  if (const int error = WriteAll(STDOUT_FILENO, text); error != 0) {
    Report({"standard output", std::strerror(error), std::nullopt});
    return ExitTrouble;
  }
  return code;
}

}  // namespace cli
