// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as a user waits for it: the whole process, from exec to its first window on the
// screen with its contents painted, for the editor beside a bare Qt window of the same kind
// (bare_window), both on one virtual X server of the benchmark's own. Each iteration runs the
// two in turn, the order swapped every time, so a drifting machine skews both alike.
//
// With FILE the window waited for is the main window; without, the file dialog. A third run
// sets the editor with FILE against a floor of two windows, the bare one and a bare help window
// (`bare_window --help-window`), to tell the help window's cost from the rest. Reported:
// the median of each program's times, the median of the editor's time over the bare window's
// in the same iteration ("ratio"), and each one's peak memory (VmHWM) at that moment. Beside
// them the same for the time each spent on a CPU until then ("cpu_ratio"), which a busy
// machine skews far less than the time from exec.
//
// The language runs set the editor with FILE in German, French and Russian against itself in
// English, in the same way, so their ratio is what a translation costs at start-up; English
// itself against the bare window. The messages' locale comes from LANG alone in all of them.
// QWL_STARTUP_TRACE=1 prints every run's windows, mapped and painted, on standard error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/FirstFrame.h"
#include "tests/support/TempLoadFile.h"

namespace {

using startupbench::FirstWindow;

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

const testsupport::TempLoadFile& File() {
  static const testsupport::TempLoadFile Shared(1024);
  return Shared;
}

struct Bench {
  startupbench::VirtualDisplay Display;
  std::unique_ptr<startupbench::FirstFrame> Watch;
  std::string Error;
  std::set<std::vector<std::string>> WarmedUp;

  Bench() {
    if (!Display.Error().empty()) {
      Error = Display.Error();
      return;
    }
    Watch = std::make_unique<startupbench::FirstFrame>(Display.Name());
    Error = Watch->Error();
  }
};

Bench& TheBench() {
  static Bench bench;
  return bench;
}

std::vector<std::string> Command(const char* program, FirstWindow window) {
  if (window == FirstWindow::Dialog) return {program};
  return {program, File().Path()};
}

/** what the editor is measured against: the bare window alone, or beside a bare help window */
enum class Floor { OneWindow, TwoWindows };

std::vector<std::string> BareCommand(FirstWindow window, Floor floor) {
  std::vector<std::string> command = Command(QWL_BARE_PATH, window);
  if (window == FirstWindow::Dialog) command.insert(command.begin() + 1, "--dialog");
  if (floor == Floor::TwoWindows) command.insert(command.begin() + 1, "--help-window");
  return command;
}

/** the command run with its messages in the given locale, whatever the benchmark's own are */
std::vector<std::string> InLocale(const std::string& locale, std::vector<std::string> command) {
  std::vector<std::string> run{"/usr/bin/env", "-u", "LANGUAGE",    "-u",
                               "LC_ALL",       "-u", "LC_MESSAGES", "LANG=" + locale};
  run.insert(run.end(), command.begin(), command.end());
  return run;
}

/** each program's times and peaks over the iterations */
struct Samples {
  std::vector<double> Ms;
  std::vector<double> CpuMs;
  std::vector<double> PeakMiB;
};

bool RunInto(benchmark::State& state, const std::vector<std::string>& command, FirstWindow window,
             Samples* into) {
  const startupbench::StartupRun run = TheBench().Watch->Run(command, window);
  if (!run.Measured) {
    state.SkipWithError((command[0] + ": " + run.Error).c_str());
    return false;
  }
  if (std::getenv("QWL_STARTUP_TRACE"))
    std::fprintf(stderr, "%s\n%s", command[0].c_str(), run.Measured->Trace.c_str());
  if (into) {
    into->Ms.push_back(run.Measured->Ms);
    into->CpuMs.push_back(run.Measured->CpuMs);
    into->PeakMiB.push_back(double(run.Measured->PeakKiB) / 1024);
  }
  return true;
}

/** what one benchmark runs, and the names of its two programs in the counters */
struct Pair {
  std::vector<std::string> Measured;
  std::vector<std::string> Reference;
  const char* MeasuredName;
  const char* ReferenceName;
};

void MeasuredAgainstReference(benchmark::State& state, FirstWindow window, const Pair& pair) {
  Bench& bench = TheBench();
  if (!bench.Error.empty() || !File().Made()) {
    state.SkipWithError(bench.Error.empty() ? "no load data file" : bench.Error.c_str());
    return;
  }
  // Caches filled (pages, fonts) before anything counts.
  for (const std::vector<std::string>* command : {&pair.Reference, &pair.Measured}) {
    if (bench.WarmedUp.contains(*command)) continue;
    if (!RunInto(state, *command, window, nullptr)) return;
    bench.WarmedUp.insert(*command);
  }
  Samples referenceSamples;
  Samples measuredSamples;
  std::vector<double> ratios;
  std::vector<double> cpuRatios;
  bool measuredFirst = false;
  for (auto _ : state) {
    measuredFirst = !measuredFirst;
    const bool ran = measuredFirst ? RunInto(state, pair.Measured, window, &measuredSamples) &&
                                         RunInto(state, pair.Reference, window, &referenceSamples)
                                   : RunInto(state, pair.Reference, window, &referenceSamples) &&
                                         RunInto(state, pair.Measured, window, &measuredSamples);
    if (!ran) return;
    state.SetIterationTime(measuredSamples.Ms.back() / 1000);
    ratios.push_back(measuredSamples.Ms.back() / referenceSamples.Ms.back());
    cpuRatios.push_back(measuredSamples.CpuMs.back() / referenceSamples.CpuMs.back());
  }
  const std::string reference = pair.ReferenceName;
  const std::string measured = pair.MeasuredName;
  state.counters[reference + "_ms"] = Median(referenceSamples.Ms);
  state.counters[measured + "_ms"] = Median(measuredSamples.Ms);
  state.counters["ratio"] = Median(ratios);
  state.counters[reference + "_cpu_ms"] = Median(referenceSamples.CpuMs);
  state.counters[measured + "_cpu_ms"] = Median(measuredSamples.CpuMs);
  state.counters["cpu_ratio"] = Median(cpuRatios);
  state.counters[reference + "_MiB"] = Median(referenceSamples.PeakMiB);
  state.counters[measured + "_MiB"] = Median(measuredSamples.PeakMiB);
  state.counters["extra_MiB"] = Median(measuredSamples.PeakMiB) - Median(referenceSamples.PeakMiB);
}

void EditorAgainstBare(benchmark::State& state, FirstWindow window, Floor floor) {
  MeasuredAgainstReference(
      state, window,
      {Command(QWL_EDITOR_PATH, window), BareCommand(window, floor), "editor", "bare"});
}

void BM_StartupWithFile(benchmark::State& state) {
  EditorAgainstBare(state, FirstWindow::Main, Floor::OneWindow);
}
void BM_StartupToDialog(benchmark::State& state) {
  EditorAgainstBare(state, FirstWindow::Dialog, Floor::OneWindow);
}
// Where the editor's time over the one-window floor goes: the help window is most of it.
void BM_StartupWithFileBesideTwoWindows(benchmark::State& state) {
  EditorAgainstBare(state, FirstWindow::Main, Floor::TwoWindows);
}

void BM_StartupEnglish(benchmark::State& state) {
  MeasuredAgainstReference(
      state, FirstWindow::Main,
      {InLocale("en_US.UTF-8", Command(QWL_EDITOR_PATH, FirstWindow::Main)),
       InLocale("en_US.UTF-8", BareCommand(FirstWindow::Main, Floor::OneWindow)), "english",
       "bare"});
}

// The editor in a translation against itself in English: the catalogues' cost.
void LanguageAgainstEnglish(benchmark::State& state, const char* locale, const char* name) {
  const std::vector<std::string> editor = Command(QWL_EDITOR_PATH, FirstWindow::Main);
  MeasuredAgainstReference(
      state, FirstWindow::Main,
      {InLocale(locale, editor), InLocale("en_US.UTF-8", editor), name, "english"});
}
void BM_StartupGerman(benchmark::State& state) {
  LanguageAgainstEnglish(state, "de_DE.UTF-8", "german");
}
void BM_StartupFrench(benchmark::State& state) {
  LanguageAgainstEnglish(state, "fr_FR.UTF-8", "french");
}
void BM_StartupRussian(benchmark::State& state) {
  LanguageAgainstEnglish(state, "ru_RU.UTF-8", "russian");
}

}  // namespace

// The time is the editor's; the counters hold both and their ratio.
BENCHMARK(BM_StartupWithFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartupToDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartupWithFileBesideTwoWindows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_StartupEnglish)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartupGerman)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartupFrench)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartupRussian)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
