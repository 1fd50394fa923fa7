// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one command on a virtual X server of its own until its first window is painted, and
// prints the time from exec, the peak memory and what every window did. For profiling start-up
// as a whole process: the command may be the program under a profiler, which gets SIGTERM
// (and so writes its record) once the window is painted.
//   first_frame [--dialog] [--linger MS] [--repeat N] COMMAND [ARG...]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/FirstFrame.h"

int main(int argc, char** argv) {
  startupbench::FirstWindow window = startupbench::FirstWindow::Main;
  std::chrono::milliseconds linger{0};
  int repeat = 1;
  int at = 1;
  for (; at < argc && argv[at][0] == '-'; ++at) {
    if (std::strcmp(argv[at], "--dialog") == 0) {
      window = startupbench::FirstWindow::Dialog;
    } else if (std::strcmp(argv[at], "--linger") == 0 && at + 1 < argc) {
      linger = std::chrono::milliseconds(std::atoi(argv[++at]));
    } else if (std::strcmp(argv[at], "--repeat") == 0 && at + 1 < argc) {
      repeat = std::atoi(argv[++at]);
    } else {
      break;
    }
  }
  if (at >= argc) {
    std::fputs("usage: first_frame [--dialog] [--linger MS] [--repeat N] COMMAND [ARG...]\n",
               stderr);
    return 2;
  }
  const std::vector<std::string> command(argv + at, argv + argc);
  const startupbench::VirtualDisplay display;
  if (display.Name().empty()) {
    std::fprintf(stderr, "first_frame: %s\n", display.Error().c_str());
    return 1;
  }
  startupbench::FirstFrame watch(display.Name());
  for (int run = 0; run < repeat; ++run) {
    const startupbench::StartupRun result = watch.Run(command, window, linger);
    if (!result.Measured) {
      std::fprintf(stderr, "first_frame: %s\n", result.Error.c_str());
      return 1;
    }
    std::printf("%.1f ms  cpu %.1f ms  peak %.2f MiB\n%s", result.Measured->Ms,
                result.Measured->CpuMs, double(result.Measured->PeakKiB) / 1024,
                result.Measured->Trace.c_str());
  }
  return 0;
}
