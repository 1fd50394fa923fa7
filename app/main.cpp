// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the editor: the command line first, then the main window, the hidden help window
// and the loop.
#include <cstdio>
#include <exception>
#include <string>

#include "app/CommandLine.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "loadout/FileSizeLimit.h"
#include "ui/Application.h"

namespace {

constexpr int BadUsage = 2;

// Help and version go to standard output; a failed write there is no success.
int Print(const std::string& text) {
  const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  return written ? 0 : 1;
}

int Refuse(const std::string& problem) {
  std::fprintf(stderr, "quorix-weapon-loader: %s\n%s\n", problem.c_str(), UsageLine);
  return BadUsage;
}

int Edit(char* program, const CommandLine& line) {
  QCoreApplication::setApplicationName("quorix-weapon-loader");
  QCoreApplication::setApplicationVersion(QStringLiteral(QWL_VERSION));
  // Lets a Wayland compositor match the window to the desktop entry and its icon.
  QGuiApplication::setDesktopFileName("quorix-weapon-loader");
  // Qt sees no argument of ours, so it takes no file name for one of its own options.
  int qtArgc = 1;
  char* qtArgv[] = {program, nullptr};
  ui::Application application(qtArgc, qtArgv);
  try {
    TForm1 Form1;
    TForm2 Form2;
    Form1.SetHelpWindow(&Form2);
    if (line.File) Form1.SetStartFile(*line.File);
    Form1.show();
    return application.exec();
  } catch (const std::exception& error) {
    // Start-up failed: say why, and do not report success.
    ui::ShowException(QString::fromLocal8Bit(error.what()));
    return 1;
  }
}

}  // namespace

// The command line is read before any window is built, and without a display.
int main(int argc, char** argv) {
  const CommandLine line = ParseCommandLine(argc, argv);
  switch (line.Todo) {
    case CommandLine::Action::PrintHelp: return Print(UsageHelp());
    case CommandLine::Action::PrintVersion: return Print("quorix-weapon-loader " QWL_VERSION "\n");
    case CommandLine::Action::Refuse: return Refuse(line.Problem);
    case CommandLine::Action::Edit: break;
  }
  // A save past the file-size limit then fails and is told, with the edits kept, instead of the
  // signal ending the program with them.
  if (!loadout::SurviveFileSizeLimit()) {
    std::fputs("quorix-weapon-loader: cannot set up signals\n", stderr);
    return 1;
  }
  static char programName[] = "quorix-weapon-loader";
  return Edit(argc > 0 ? argv[0] : programName, line);
}
