// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace startupbench {

/** a virtual X server (Xvfb) of our own, on the display it chose; it ends with this object */
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  /** ":N", or empty when the server did not start; then Error() says why */
  const std::string& Name() const { return name_; }
  const std::string& Error() const { return error_; }

 private:
  pid_t server_ = -1;
  std::string name_;
  std::string error_;
};

/** the window a user waits for at start */
enum class FirstWindow {
  Main,    // the program's main window, 613 x 314
  Dialog,  // the file dialog: a window of the dialog type
};

struct Startup {
  double Ms = 0;      // from just before exec to the window mapped and wholly painted
  double CpuMs = 0;   // the program's time on a CPU until then, all its threads
  long PeakKiB = 0;   // the program's VmHWM at that moment
  std::string Trace;  // each window's map and first whole paint, in ms since exec
};

struct StartupRun {
  std::optional<Startup> Measured;
  std::string Error;  // why nothing was measured
};

class Watch;

/**
 * Starts programs on one X server and watches the server for the moment their first window
 * is on screen with its contents drawn, so the program measured is the shipped binary as it
 * is, unchanged and uninstrumented.
 *
 * It listens to the root window for top-level windows being created and mapped, and asks the
 * DAMAGE extension to report every rectangle the client draws into each of them. A window
 * counts as painted once the rectangles drawn after its mapping cover all its pixels: Qt
 * paints a window only after the server exposes it, and flushes the whole first frame, so
 * that moment is the one the user first sees it complete. No window manager runs, so what
 * is measured is the program alone.
 */
class FirstFrame {
 public:
  explicit FirstFrame(const std::string& display);
  ~FirstFrame();
  FirstFrame(const FirstFrame&) = delete;
  FirstFrame& operator=(const FirstFrame&) = delete;

  /** empty once connected; else why not */
  const std::string& Error() const { return error_; }

  /**
   * runs `command` with DISPLAY set to this server until `window` is painted, then, after
   * noting what its windows do for `linger` longer, ends it with SIGTERM
   */
  StartupRun Run(const std::vector<std::string>& command, FirstWindow window,
                 std::chrono::milliseconds linger = {});

 private:
  std::unique_ptr<Watch> watch_;
  std::string display_;
  std::string error_;
};

}  // namespace startupbench
