// SPDX-License-Identifier: GPL-3.0-or-later
// A child for the kill tests of the window's Save: the real windows, driven as a user would,
// change all five groups of FILE and press Save. With a STEP, the save stops there, tells the
// parent through descriptor 3, and waits for its SIGKILL. Its own process, not a fork of a
// test process: Qt's threads do not survive a fork.
//   gui_save_child FILE [backup|place|folder-sync|write|sync]
#include <unistd.h>
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/Editor.h"
#include "tests/support/SaveSteps.h"
#include "ui/Application.h"

namespace {

std::optional<testsupport::SaveStep> StepNamed(const std::string& name) {
  using testsupport::SaveStep;
  if (name == "backup") return SaveStep::Backup;
  if (name == "place") return SaveStep::Place;
  if (name == "folder-sync") return SaveStep::FolderSync;
  if (name == "write") return SaveStep::Write;
  if (name == "sync") return SaveStep::Sync;
  return std::nullopt;
}

constexpr int ReadyFd = 3;

// Entry 3 is weapon 04: each group gains it, so a save that mixed old and new groups shows.
// A group that holds it already keeps it, so a second run saves the same load-out.
void EditEveryGroup(testsupport::Editor& editor) {
  for (const int pylon : {1, 2, 3, 4, 5}) {
    editor.ClickPylonLabel(pylon);
    if (!editor.Checked(3)) editor.ClickMark(3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication::setApplicationName("quorix-weapon-loader");
  ui::Application application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2) return 2;
  const std::optional<testsupport::SaveStep> step =
      arguments.size() > 2 ? StepNamed(arguments[2].toStdString()) : std::nullopt;
  if (arguments.size() > 2 && !step) return 2;

  testsupport::Editor editor;
  editor.StartAndRead(arguments[1]);
  if (!editor.Answers().Boxes().empty()) return 4;  // Read failed
  EditEveryGroup(editor);
  std::unique_ptr<testsupport::AtSaveStep> stop;
  if (step) {
    stop = std::make_unique<testsupport::AtSaveStep>(*step, [] {
      const char here = 'x';
      if (::write(ReadyFd, &here, 1) != 1) ::_exit(3);
      for (;;) ::pause();  // until the SIGKILL
    });
  }
  editor.ClickSave();
  return editor.Answers().Boxes().empty() ? 0 : 5;  // 5: Save reported a failure
}
