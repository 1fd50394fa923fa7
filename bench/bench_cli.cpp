// SPDX-License-Identifier: GPL-3.0-or-later
// quorix-loadout dump as a whole process beside cat on the same file: start-up, reading and
// printing together. The goal is to stay within twice cat's time; DumpAgainstCat runs the two
// in turn within each iteration and reports the ratio, so a drifting machine skews both alike.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/TempLoadFile.h"

extern char** environ;

namespace {

// A load data file with every slot of every group in use: the longest dump there is.
loadout::BlockSet FullBlocks() {
  loadout::BlockSet blocks{};
  for (std::size_t g = 0; g < blocks.size(); ++g) {
    for (std::size_t k = 0; k < loadout::SlotCount; ++k) {
      blocks[g].WeaponId[k] = static_cast<std::int16_t>(1 + (g * loadout::SlotCount + k) % 203);
      blocks[g].Racks[k] = 3;
    }
  }
  return blocks;
}

const testsupport::TempLoadFile& File() {
  static const testsupport::TempLoadFile Shared(4096, FullBlocks());
  return Shared;
}

/** runs the program with its output thrown away; false unless it exited with 0 */
bool RunQuietly(const std::vector<std::string>& command) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return spawned == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

std::vector<std::string> Cat() { return {QWL_CAT_PATH, File().Path()}; }
std::vector<std::string> Dump() { return {QWL_CLI_PATH, "dump", File().Path()}; }

void Run(benchmark::State& state, const std::vector<std::string>& command) {
  for (auto _ : state) {
    if (!RunQuietly(command)) {
      state.SkipWithError("the command failed");
      return;
    }
  }
}

void BM_Cat(benchmark::State& state) { Run(state, Cat()); }
void BM_LoadoutDump(benchmark::State& state) { Run(state, Dump()); }
void BM_LoadoutDumpJson(benchmark::State& state) {
  Run(state, {QWL_CLI_PATH, "dump", "--json", File().Path()});
}

double Seconds(const std::vector<std::string>& command, bool& ok) {
  const auto start = std::chrono::steady_clock::now();
  ok = RunQuietly(command) && ok;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both in each iteration, in turn; the counter "ratio" is dump's time over cat's.
void BM_DumpAgainstCat(benchmark::State& state) {
  double cat = 0;
  double dump = 0;
  bool ok = true;
  for (auto _ : state) {
    cat += Seconds(Cat(), ok);
    dump += Seconds(Dump(), ok);
  }
  if (!ok) state.SkipWithError("a command failed");
  state.counters["cat_us"] =
      benchmark::Counter(cat * 1e6 / static_cast<double>(state.iterations()));
  state.counters["dump_us"] =
      benchmark::Counter(dump * 1e6 / static_cast<double>(state.iterations()));
  state.counters["ratio"] = benchmark::Counter(cat > 0 ? dump / cat : 0);
}

}  // namespace

BENCHMARK(BM_Cat);
BENCHMARK(BM_LoadoutDump);
BENCHMARK(BM_LoadoutDumpJson);
BENCHMARK(BM_DumpAgainstCat);

BENCHMARK_MAIN();
