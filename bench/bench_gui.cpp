// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's handlers driven by simulated clicks on the real window, and start-up of
// both windows beside a bare Qt window holding the same controls, all on Qt's offscreen
// platform.
//
// Start-up without the file dialog: the main window's first show event is held back from it,
// so its show handler does not run, and the bench does what that handler does besides the
// dialog (shows the help window, disables the rack boxes). For comparison, start-up with the
// show handler and its dialog, cancelled the moment it shows, beside the bare window running
// and cancelling the same dialog, and the dialog alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QWidget>
#include <memory>

#include "forms/ChangesWindow.h"
#include "forms/HelpText.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "loadout/Catalogue.h"
#include "tests/support/Editor.h"
#include "tests/support/Session.h"
#include "tests/support/TempLoadFile.h"
#include "ui/Application.h"
#include "ui/CheckListBox.h"
#include "ui/OpenDialog.h"
#include "ui/Translations.h"

namespace {

// Carried by groups 1 to 4 with three racks, so every list click on it in group 0 checks
// and unchecks all 21 rack boxes.
constexpr int SharedWeapon = 5;

loadout::BlockSet BenchLoadout() {
  loadout::BlockSet blocks{};
  for (int g = 1; g < loadout::GroupCount; ++g) {
    for (int slot = 0; slot < 20; ++slot) {
      blocks[g].WeaponId[slot] = std::int16_t(slot == 0 ? SharedWeapon : 20 * g + slot);
      blocks[g].Racks[slot] = 3;
    }
  }
  blocks[0].WeaponId[0] = 1;
  blocks[0].Racks[0] = 1;
  return blocks;
}

/** cancels every file dialog as soon as it shows, ahead of any scripted answer */
class InstantCancel : public QObject {
 public:
  InstantCancel() { qApp->installEventFilter(this); }
  ~InstantCancel() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QFileDialog*>(watched);
    if (dialog && event->type() == QEvent::Show) {
      dialog->setProperty("testsupport-answered", true);
      QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }
    return false;
  }
};

std::unique_ptr<testsupport::Session> theSession;

testsupport::Session& TheSession() {
  if (!theSession) theSession = std::make_unique<testsupport::Session>(1024, BenchLoadout(), 7);
  return *theSession;
}

// Repaints and other posted work, untimed, now and then: the handlers are measured, and the
// window still gets drawn so that nothing piles up.
void SettleEvents(benchmark::State& state) {
  if (state.iterations() % 32 != 0) return;
  state.PauseTiming();
  QCoreApplication::processEvents();
  state.ResumeTiming();
}

// --- handlers --------------------------------------------------------------------------

void BM_PylonLabelClick(benchmark::State& state) {
  testsupport::Editor& editor = TheSession().Windows;
  int pylon = 2;
  for (auto _ : state) {
    editor.ClickPylonLabel(pylon);
    pylon = pylon == 2 ? 3 : 2;
    SettleEvents(state);
  }
}

/** the shared weapon's mark in group 0, clicked by the mouse */
struct SharedWeaponMark {
  testsupport::Editor& Windows;
  QPoint Point;
  explicit SharedWeaponMark(testsupport::Editor& e) : Windows(e) {
    Windows.ClickPylonLabel(1);
    Point = Windows.MarkPoint(SharedWeapon - 1);  // scrolls the entry into view once
    if (Windows.Checked(SharedWeapon - 1)) Click();
  }
  void Click() { QTest::mouseClick(Windows.List()->viewport(), Qt::LeftButton, {}, Point); }
  /** Space on the entry, which the clicks before have selected */
  void Space() { QTest::keyClick(Windows.List(), Qt::Key_Space); }
  bool Loaded() const { return Windows.Document().Loadout().FindSlot(0, SharedWeapon).has_value(); }
};

ChangesWindow* TheChangesWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<ChangesWindow*>(widget)) return window;
  return nullptr;
}

/** the Changes window shown (opened by its key, as the user does) or hidden, settled */
ChangesWindow* ShowChangesWindow(testsupport::Editor& editor, bool shown) {
  if (shown && !(TheChangesWindow() && TheChangesWindow()->isVisible()))
    editor.PressKey(Qt::Key_D, Qt::ControlModifier);
  if (!shown && TheChangesWindow()) TheChangesWindow()->hide();
  QCoreApplication::processEvents();
  return TheChangesWindow();
}

/**
 * adds and removes the shared weapon in turn, by `act`; `timeAdd` chooses which one is timed;
 * with the Changes window shown or not
 */
void ListClicks(benchmark::State& state, bool timeAdd,
                void (SharedWeaponMark::*act)() = &SharedWeaponMark::Click,
                bool changesShown = false) {
  ShowChangesWindow(TheSession().Windows, changesShown);
  SharedWeaponMark mark(TheSession().Windows);
  mark.Click();  // selected, and loaded or not as before
  mark.Click();
  bool steady = true;
  const auto click = [&](bool timed, bool loadedAfter) {
    if (!timed) state.PauseTiming();
    (mark.*act)();
    if (timed) state.PauseTiming();
    steady = steady && mark.Loaded() == loadedAfter;
    state.ResumeTiming();
  };
  for (auto _ : state) {
    click(timeAdd, true);
    click(!timeAdd, false);
    SettleEvents(state);
    if (!steady) {
      state.SkipWithError("the clicks did not add and remove the weapon");
      break;
    }
  }
  ShowChangesWindow(TheSession().Windows, false);
}

void BM_ListClickAdds(benchmark::State& state) { ListClicks(state, true); }
void BM_ListClickRemoves(benchmark::State& state) { ListClicks(state, false); }
// Space on the selected entry is a click on its mark, from the keyboard.
void BM_ListSpaceAdds(benchmark::State& state) {
  ListClicks(state, true, &SharedWeaponMark::Space);
}
void BM_ListSpaceRemoves(benchmark::State& state) {
  ListClicks(state, false, &SharedWeaponMark::Space);
}

// The same with the Changes window open: the click only asks it to show the lines again once
// the loop turns, so the click itself costs what it did.
void BM_ListClickAddsChangesShown(benchmark::State& state) {
  ListClicks(state, true, &SharedWeaponMark::Click, true);
}

// The Changes window's update after an edit: the lines worked out from the five blocks and
// shown, as the loop runs it once the click's handler has returned. The clicks are not timed.
void BM_ChangesWindowUpdate(benchmark::State& state) {
  testsupport::Editor& editor = TheSession().Windows;
  ChangesWindow* window = ShowChangesWindow(editor, true);
  auto* lines = window->findChild<QPlainTextEdit*>("ChangeLines");
  SharedWeaponMark mark(editor);
  bool steady = true;
  for (auto _ : state) {
    for (const bool added : {true, false}) {
      state.PauseTiming();
      mark.Click();
      state.ResumeTiming();
      QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
      state.PauseTiming();
      steady = steady && lines->toPlainText().contains("added 05 MK-82") == added;
      state.ResumeTiming();
    }
    SettleEvents(state);
    if (!steady) {
      state.SkipWithError("the Changes window did not follow the clicks");
      break;
    }
  }
  ShowChangesWindow(editor, false);
}

// For comparison: the click that adds and the Changes window's update after it, together.
void BM_ListClickAddsAndChangesUpdate(benchmark::State& state) {
  testsupport::Editor& editor = TheSession().Windows;
  ChangesWindow* window = ShowChangesWindow(editor, true);
  SharedWeaponMark mark(editor);
  for (auto _ : state) {
    mark.Click();
    QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    state.PauseTiming();
    mark.Click();
    QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    state.ResumeTiming();
    SettleEvents(state);
  }
  ShowChangesWindow(editor, false);
}

// For comparison: an add and a remove with the window repainted after each, as a user sees it.
void BM_ListClickPairRepainted(benchmark::State& state) {
  SharedWeaponMark mark(TheSession().Windows);
  for (auto _ : state) {
    mark.Click();
    QCoreApplication::processEvents();
    mark.Click();
    QCoreApplication::processEvents();
  }
}

// The shared weapon added in group 0 is one step: undone and redone in turn, each key press
// timed or not as `timeUndo` says. Each restores all five blocks and shows them: the group's
// marks reloaded and the weapon's 21 rack boxes set.
void UndoRedo(benchmark::State& state, bool timeUndo) {
  SharedWeaponMark mark(TheSession().Windows);
  testsupport::Editor& editor = mark.Windows;
  mark.Click();
  bool steady = mark.Loaded();
  const auto press = [&](bool timed, Qt::KeyboardModifiers modifiers, bool loadedAfter) {
    if (!timed) state.PauseTiming();
    editor.PressKey(Qt::Key_Z, modifiers);
    if (timed) state.PauseTiming();
    steady = steady && mark.Loaded() == loadedAfter;
    state.ResumeTiming();
  };
  for (auto _ : state) {
    press(timeUndo, Qt::ControlModifier, false);
    press(!timeUndo, Qt::ControlModifier | Qt::ShiftModifier, true);
    SettleEvents(state);
    if (!steady) {
      state.SkipWithError("the keys did not undo and redo the added weapon");
      break;
    }
  }
  mark.Click();  // the weapon goes again, so the blocks are as read
}

void BM_Undo(benchmark::State& state) { UndoRedo(state, true); }
void BM_Redo(benchmark::State& state) { UndoRedo(state, false); }

// Update of the shared weapon's racks in group 1, 3 and 2 in turn: the third rack box is set
// untimed, as the user sets it, and Update is timed. It ends on 3, as read, so nothing is left
// unsaved for the benchmarks after it.
void BM_Update(benchmark::State& state) {
  testsupport::Editor& editor = TheSession().Windows;
  editor.ClickPylonLabel(2);
  editor.ClickText(SharedWeapon - 1);
  bool steady = true;
  for (auto _ : state) {
    state.PauseTiming();
    editor.ClickBox(2, 3);
    const int racks = editor.Box(2, 3)->isChecked() ? 3 : 2;
    state.ResumeTiming();
    editor.ClickUpdate();
    state.PauseTiming();
    steady = steady && editor.Document().Blocks()[1].Racks[0] == racks;
    state.ResumeTiming();
    SettleEvents(state);
    if (!steady) {
      state.SkipWithError("Update did not store the count the boxes show");
      break;
    }
  }
  if (!editor.Box(2, 3)->isChecked()) {
    editor.ClickBox(2, 3);
    editor.ClickUpdate();
  }
}

void BM_Read(benchmark::State& state) {
  testsupport::Editor& editor = TheSession().Windows;
  for (auto _ : state) {
    editor.ClickRead();
    SettleEvents(state);
  }
  if (!editor.Answers().Boxes().empty()) state.SkipWithError("Read or Save showed a box");
}

void BM_Save(benchmark::State& state) {
  testsupport::Session& session = TheSession();
  for (auto _ : state) {
    session.Windows.ClickSave();
    SettleEvents(state);
  }
  if (!session.Windows.Answers().Boxes().empty() || !session.File.OutsideBlocksUnchanged())
    state.SkipWithError("Save showed a box or changed bytes outside the blocks");
}

// --- start-up ---------------------------------------------------------------------------

/** plain Qt widgets in the main window's numbers: 203 checkable entries, 21 boxes, 10 labels,
    3 buttons and the two pictures, decoded from the same resources */
class BareWindow : public QWidget {
 public:
  BareWindow() {
    setFixedSize(613, 314);
    auto* aircraft = new QLabel(this);
    aircraft->setGeometry(168, 8, 433, 169);
    aircraft->setPixmap(QPixmap::fromImage(QImage(":/images/aircraft.png")));
    for (int n = 1; n <= 10; ++n) {
      auto* label = new QLabel(QString::number(n), this);
      label->setGeometry(100 + 48 * n, 192, 11, 20);
    }
    auto* banner = new QLabel(this);
    banner->setGeometry(0, 248, 617, 65);
    banner->setPixmap(QPixmap::fromImage(QImage(":/images/banner.png")));
    for (int n = 0; n < 21; ++n) (new QCheckBox(this))->setGeometry(160 + 20 * n, 128, 17, 17);
    auto* list = new QListWidget(this);
    list->setGeometry(8, 8, 137, 233);
    for (int index = 0; index < loadout::WeaponCount; ++index) {
      auto* item = new QListWidgetItem(QString::fromStdString(loadout::WeaponText(index)), list);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    for (int n = 0; n < 3; ++n)
      (new QPushButton("Button", this))->setGeometry(160 + 180 * n, 216, 89, 25);
  }
};

/** the bare window beside a plain second window with the help text and a button, to show how
    much of the editor's start-up is its help window, which the bare window lacks */
struct BareWindowWithHelp {
  BareWindow Main;
  QWidget Help;
  BareWindowWithHelp() {
    Help.resize(298, 419);
    auto* text = new QPlainTextEdit(&Help);
    text->setGeometry(8, 16, 273, 337);
    text->setReadOnly(true);
    text->setPlainText(HelpText().join('\n'));
    (new QPushButton("OK", &Help))->setGeometry(8, 360, 273, 25);
  }
};

/** the main window's file dialog, as its show handler runs it */
void RunFileDialog() {
  ui::OpenDialog dialog;
  dialog.SetTitle("Select quorix4.wld file");
  dialog.SetFilter("Quorix 4.0 Weapons Load Data", {"*.WLD"});
  dialog.Execute();
}

struct EditorWindows {
  TForm1 Form1;
  TForm2 Form2;
  EditorWindows() { Form1.SetHelpWindow(&Form2); }
};

/** keeps the main window's first show event from it, so that its show handler does not run */
class HoldBackShowHandler : public QObject {
 public:
  HoldBackShowHandler() { qApp->installEventFilter(this); }
  ~HoldBackShowHandler() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    return event->type() == QEvent::Show && qobject_cast<TForm1*>(watched) != nullptr;
  }
};

/** what the show handler does besides running the dialog */
void ShowHandlerWithoutDialog(EditorWindows& windows) {
  windows.Form2.Show();
  for (QCheckBox* box : windows.Form1.findChildren<QCheckBox*>()) box->setEnabled(false);
}

// Built, shown and drawn; taking them down is not timed.
template <typename Windows, typename Start>
void Startup(benchmark::State& state, Start start) {
  for (auto _ : state) {
    auto windows = std::make_unique<Windows>();
    start(*windows);
    QCoreApplication::processEvents();
    state.PauseTiming();
    windows.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

void BM_StartupEditor(benchmark::State& state) {
  HoldBackShowHandler holdBack;
  Startup<EditorWindows>(state, [](EditorWindows& windows) {
    ShowHandlerWithoutDialog(windows);
    windows.Form1.show();
  });
}
// Start-up as the program runs it in a language: its catalogues chosen and loaded (none for
// English), then the windows built and shown in it. German within 3 % of English.
void StartupIn(benchmark::State& state, const QStringList& languages) {
  HoldBackShowHandler holdBack;
  for (auto _ : state) {
    const std::vector<QTranslator*> installed = ui::InstallTranslations(*qApp, languages);
    auto windows = std::make_unique<EditorWindows>();
    ShowHandlerWithoutDialog(*windows);
    windows->Form1.show();
    QCoreApplication::processEvents();
    state.PauseTiming();
    windows.reset();
    for (QTranslator* translator : installed) delete translator;
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
void BM_StartupEnglish(benchmark::State& state) { StartupIn(state, {"en-US", "en"}); }
void BM_StartupGerman(benchmark::State& state) { StartupIn(state, {"de-DE", "de"}); }
void BM_StartupBare(benchmark::State& state) {
  HoldBackShowHandler holdBack;  // the same filter on every event, for the same cost
  Startup<BareWindow>(state, [](BareWindow& window) { window.show(); });
}
void BM_StartupBareWithHelp(benchmark::State& state) {
  HoldBackShowHandler holdBack;
  Startup<BareWindowWithHelp>(state, [](BareWindowWithHelp& windows) {
    windows.Help.show();
    windows.Main.show();
  });
}
void BM_StartupEditorWithDialog(benchmark::State& state) {
  InstantCancel cancel;
  Startup<EditorWindows>(state, [](EditorWindows& windows) { windows.Form1.show(); });
}
void BM_StartupBareWithDialog(benchmark::State& state) {
  InstantCancel cancel;
  Startup<BareWindow>(state, [](BareWindow& window) {
    window.show();
    RunFileDialog();
  });
}
void BM_FileDialogAlone(benchmark::State& state) {
  InstantCancel cancel;
  for (auto _ : state) {
    RunFileDialog();
    QCoreApplication::processEvents();
  }
}
void BM_BuildEditor(benchmark::State& state) {
  Startup<EditorWindows>(state, [](EditorWindows&) {});
}
void BM_BuildBare(benchmark::State& state) {
  Startup<BareWindow>(state, [](BareWindow&) {});
}

}  // namespace

// Fixed iteration counts keep the run short: untimed repaints and teardowns would otherwise
// multiply the time the library spends reaching its minimum timed duration.
// Start-up first, before the handlers' session opens its windows.
BENCHMARK(BM_StartupEditor)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_StartupBare)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_StartupEnglish)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_StartupGerman)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_StartupBareWithHelp)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_StartupEditorWithDialog)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_StartupBareWithDialog)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_FileDialogAlone)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_BuildEditor)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_BuildBare)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_PylonLabelClick)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_ListClickAdds)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_ListClickRemoves)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_ListClickAddsChangesShown)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_ChangesWindowUpdate)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_ListClickAddsAndChangesUpdate)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_ListSpaceAdds)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_ListSpaceRemoves)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_ListClickPairRepainted)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_Undo)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_Redo)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_Update)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_Read)->Unit(benchmark::kMicrosecond)->Iterations(5000);
// Each Save waits for the disk to take the blocks, so fewer of them make as steady a figure.
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond)->Iterations(500);

int main(int argc, char** argv) {
  // The benchmarks need no display; a platform chosen by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication::setApplicationName("quorix-weapon-loader");
  // In English, whatever the caller's language: the German benchmark loads German itself.
  qputenv("LANGUAGE", "en");
  ui::Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  theSession.reset();
  return 0;
}
