// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the editor: the command line first, then the main window, the hidden help window
// and the loop.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "loadout/FileLayer.h"
#include "loadout/FileSizeLimit.h"
#include "ui/Application.h"
#include "ui/Translations.h"

namespace {

constexpr int BadUsage = 2;

// Help and version go to standard output; a failed write there is no success.
int Print(const QString& text) {
  const bool written =
      std::fputs(text.toLocal8Bit().constData(), stdout) >= 0 && std::fflush(stdout) == 0;
  return written ? 0 : 1;
}

int Refuse(const CommandLine& line) {
  const QString text = "quorix-weapon-loader: " + ProblemText(line) + '\n' + UsageLine() + '\n';
  std::fputs(text.toLocal8Bit().constData(), stderr);
  return BadUsage;
}

// The answers that open no window: in the user's language, without a display.
int Answer(char* program, const CommandLine& line) {
  int qtArgc = 1;
  char* qtArgv[] = {program, nullptr};
  QCoreApplication application(qtArgc, qtArgv);
  ui::InstallTranslations(application, ui::MessageLanguages());
  if (line.Todo == CommandLine::Action::PrintHelp) return Print(UsageHelp());
  return Refuse(line);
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
  const std::vector<std::string> arguments = loadout::ProgramArguments(argc, argv);
  std::vector<const char*> words;
  words.reserve(arguments.size());
  for (const std::string& argument : arguments) words.push_back(argument.c_str());
  const CommandLine line = ParseCommandLine(static_cast<int>(words.size()), words.data());
  static char programName[] = "quorix-weapon-loader";
  char* program = argc > 0 ? argv[0] : programName;
  switch (line.Todo) {
    case CommandLine::Action::PrintHelp:
    case CommandLine::Action::Refuse: return Answer(program, line);
    case CommandLine::Action::PrintVersion:
      return Print(QStringLiteral("quorix-weapon-loader " QWL_VERSION "\n"));
    case CommandLine::Action::Edit: break;
  }
  // A save past the file-size limit then fails and is told, with the edits kept, instead of the
  // signal ending the program with them.
  if (!loadout::SurviveFileSizeLimit()) {
    std::fputs("quorix-weapon-loader: cannot set up signals\n", stderr);
    return 1;
  }
  return Edit(program, line);
}
