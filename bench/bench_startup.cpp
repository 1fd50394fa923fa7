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
// QWL_STARTUP_TRACE=1 prints every run's windows, mapped and painted, on standard error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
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
  static const testsupport::TempLoadFile file(1024);
  return file;
}

struct Bench {
  startupbench::VirtualDisplay Display;
  std::unique_ptr<startupbench::FirstFrame> Watch;
  std::string Error;
  bool WarmedUp = false;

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

void EditorAgainstBare(benchmark::State& state, FirstWindow window, Floor floor) {
  Bench& bench = TheBench();
  if (!bench.Error.empty() || !File().Made()) {
    state.SkipWithError(bench.Error.empty() ? "no load data file" : bench.Error.c_str());
    return;
  }
  const std::vector<std::string> editor = Command(QWL_EDITOR_PATH, window);
  const std::vector<std::string> bare = BareCommand(window, floor);
  // Caches filled (pages, fonts) before anything counts.
  if (!bench.WarmedUp) {
    bench.WarmedUp =
        RunInto(state, bare, window, nullptr) && RunInto(state, editor, window, nullptr);
    if (!bench.WarmedUp) return;
  }
  Samples bareSamples;
  Samples editorSamples;
  std::vector<double> ratios;
  std::vector<double> cpuRatios;
  bool editorFirst = false;
  for (auto _ : state) {
    editorFirst = !editorFirst;
    const bool ran = editorFirst ? RunInto(state, editor, window, &editorSamples) &&
                                       RunInto(state, bare, window, &bareSamples)
                                 : RunInto(state, bare, window, &bareSamples) &&
                                       RunInto(state, editor, window, &editorSamples);
    if (!ran) return;
    state.SetIterationTime(editorSamples.Ms.back() / 1000);
    ratios.push_back(editorSamples.Ms.back() / bareSamples.Ms.back());
    cpuRatios.push_back(editorSamples.CpuMs.back() / bareSamples.CpuMs.back());
  }
  state.counters["bare_ms"] = Median(bareSamples.Ms);
  state.counters["editor_ms"] = Median(editorSamples.Ms);
  state.counters["ratio"] = Median(ratios);
  state.counters["bare_cpu_ms"] = Median(bareSamples.CpuMs);
  state.counters["editor_cpu_ms"] = Median(editorSamples.CpuMs);
  state.counters["cpu_ratio"] = Median(cpuRatios);
  state.counters["bare_MiB"] = Median(bareSamples.PeakMiB);
  state.counters["editor_MiB"] = Median(editorSamples.PeakMiB);
  state.counters["extra_MiB"] = Median(editorSamples.PeakMiB) - Median(bareSamples.PeakMiB);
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

}  // namespace

// The time is the editor's; the counters hold both and their ratio.
BENCHMARK(BM_StartupWithFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartupToDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartupWithFileBesideTwoWindows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
