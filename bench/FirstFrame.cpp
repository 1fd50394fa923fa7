// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/FirstFrame.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>

// ChildEnvironment copies the benchmark's own environment from here into each program it starts.
extern char** environ;

namespace startupbench {

namespace {

using Clock = std::chrono::steady_clock;

// Drawn counts a window that is not a dialog as the main window only when its size at mapping is
// exactly this, so a change to the editor's main window size must be made here as well.
constexpr int MainWidth = 613;
constexpr int MainHeight = 314;
// Measured from start_, which is taken just before the spawn; WatchUntilPainted's error text names
// 120 s, so the two must be kept in step.
constexpr auto RunLimit = std::chrono::seconds(120);  // room for a profiler

// Fractional milliseconds on the steady clock, so a change of the wall clock during a run does not
// skew it.
double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Must be called straight after the failing call, before anything else can change errno; it gives
// for example "pipe: " followed by the system's message.
std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// The display number Xvfb writes once it takes clients, or -1.
int ReadDisplayNumber(int fd) {
  // Xvfb writes the number and a newline once it accepts clients, so bytes are gathered until a
  // newline arrives, in 100 ms polls, for at most 20 s. An interrupted poll leaves revents at 0
  // and simply loops; a read of 0 or less means the write end is closed (Xvfb gone) and stops the
  // wait. atoi reads the leading digits, so "7\n" gives 7.
  std::string text;
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  while (Clock::now() < deadline && text.find('\n') == std::string::npos) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, 100) < 0 && errno != EINTR) return -1;
    if (!(ready.revents & (POLLIN | POLLHUP))) continue;
    char chunk[32];
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got <= 0) break;
    text.append(chunk, std::size_t(got));
  }
  if (text.empty() || text.find('\n') == std::string::npos) return -1;
  return std::atoi(text.c_str());
}

/** the environment of the watcher with the display set to ours and Qt on X11 */
std::vector<std::string> ChildEnvironment(const std::string& display) {
  // The user's DISPLAY and WAYLAND_DISPLAY are dropped so the program cannot reach the real
  // desktop, and QT_QPA_PLATFORM is replaced so Qt uses the X server being watched.
  std::vector<std::string> words;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string word = *entry;
    if (word.starts_with("DISPLAY=") || word.starts_with("QT_QPA_PLATFORM=") ||
        word.starts_with("WAYLAND_DISPLAY="))
      continue;
    words.push_back(word);
  }
  words.push_back("DISPLAY=" + display);
  words.push_back("QT_QPA_PLATFORM=xcb");
  return words;
}

// The pointers point into the strings' own buffers, so they stay valid only while `words` lives
// unchanged; the closing nullptr is what argv and envp need.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The line reads like "VmHWM:   12345 kB"; atol skips the blanks and stops at " kB", giving 12345.
// An unreadable file or a missing line gives 0.
long PeakKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
  return 0;
}

// Time on a CPU, over all the program's threads, from /proc/PID/task/*/schedstat (nanoseconds
// first). Unlike the time from exec it hardly grows when other programs keep the CPUs busy.
double CpuMs(pid_t pid) {
  // Entries starting with a dot ("." and "..") are skipped; a thread that ends between readdir and
  // the open adds nothing, and a process whose task folder cannot be opened gives 0.
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* folder = ::opendir(tasks.c_str());
  if (folder == nullptr) return 0;
  double ns = 0;
  while (const dirent* entry = ::readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
    double onCpu = 0;
    if (stat >> onCpu) ns += onCpu;
  }
  ::closedir(folder);
  return ns / 1e6;
}

// SIGTERM ends a Qt program at once, as SIGKILL would, and lets a profiler it runs under
// write its record.
void EndChild(pid_t pid) {
  ::kill(pid, SIGTERM);
  // Retrying on EINTR makes sure the child is reaped before the next run starts.
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

// --- the X server ------------------------------------------------------------------------

VirtualDisplay::VirtualDisplay() {
  // Close-on-exec keeps both ends out of every later program; only the child's copy on descriptor
  // 3 is made inheritable.
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    error_ = Errno("pipe");
    return;
  }
  server_ = ::fork();
  if (server_ < 0) {
    error_ = Errno("fork");
    ::close(fds[0]);
    ::close(fds[1]);
    return;
  }
  // In the child, dup2 onto 3 does nothing when the write end already is 3, which would leave
  // close-on-exec set, so the flag is cleared explicitly afterwards. If execl fails, _exit(127)
  // closes the pipe, and the parent then sees end of file with no number.
  if (server_ == 0) {
    // Should the benchmark be killed, its server goes with it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(fds[1], 3);
    ::fcntl(3, F_SETFD, 0);
    // Xvfb's own messages go to /dev/null so they do not mix with the benchmark's output.
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    ::execl(QWL_XVFB_PATH, "Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-noreset", "-screen",
            "0", "1280x1024x24", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  // The parent's write end is closed first, so a server that dies gives end of file at once
  // instead of a 20 s wait.
  const int number = ReadDisplayNumber(fds[0]);
  ::close(fds[0]);
  // server_ still holds the child's pid here, so the destructor ends and reaps a server that
  // started but gave no number.
  if (number < 0) {
    error_ = "Xvfb did not start";
    return;
  }
  // For number 7 the name is ":7"; on every failure path name_ stays empty, which is what Name()
  // promises.
  name_ = ':';
  name_ += std::to_string(number);
}

VirtualDisplay::~VirtualDisplay() {
  // -1 means pipe or fork failed and there is no server to end.
  if (server_ <= 0) return;
  ::kill(server_, SIGTERM);
  int status = 0;
  while (::waitpid(server_, &status, 0) < 0 && errno == EINTR) {
  }
}

// --- the watch over its windows ----------------------------------------------------------

class Watch {
 public:
  ~Watch() {
    // xcb_connect returns a connection object even when it fails, and that object still has to be
    // released, so only null is skipped.
    if (connection_) xcb_disconnect(connection_);
  }

  // Returns an empty string on success, otherwise the reason; FirstFrame keeps it and refuses
  // every Run while it is not empty.
  std::string Connect(const std::string& display) {
    connection_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) return "cannot connect to " + display;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present) return "the X server has no DAMAGE extension";
    // Extension event codes are given out by the server at run time, so the DAMAGE notify code is
    // the extension's first event plus its offset.
    damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    // Each extension serves a client only once it has said which version it speaks.
    std::free(xcb_xfixes_query_version_reply(connection_,
                                             xcb_xfixes_query_version(connection_, 4, 0), nullptr));
    std::free(xcb_damage_query_version_reply(connection_,
                                             xcb_damage_query_version(connection_, 1, 1), nullptr));
    // Both atoms are looked up once per connection; a failed reply leaves XCB_ATOM_NONE.
    windowType_ = Atom("_NET_WM_WINDOW_TYPE");
    dialogType_ = Atom("_NET_WM_WINDOW_TYPE_DIALOG");
    // Substructure notification on the root reports creation, mapping and destruction of every
    // top-level window; the flush sends this before any program is started.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    return {};
  }

  // Drain throws away events left from the previous run's windows, so they are not counted for
  // this one.
  StartupRun Run(const std::vector<std::string>& command, const std::string& display,
                 FirstWindow wanted, std::chrono::milliseconds linger) {
    Drain();
    windows_.clear();
    done_ = false;
    trace_.clear();
    std::vector<std::string> arguments = command;
    std::vector<std::string> environment = ChildEnvironment(display);
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return {{}, "posix_spawn_file_actions_init"};
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    start_ = Clock::now();
    // posix_spawn does no PATH search, so command[0] must be a path. The two Pointers temporaries
    // live to the end of the full expression, which covers the call.
    const int spawned = posix_spawn(&child, arguments[0].c_str(), &actions, nullptr,
                                    Pointers(arguments).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number instead of setting errno, hence strerror(spawned).
    if (spawned != 0) return {{}, "cannot run " + command[0] + ": " + std::strerror(spawned)};
    StartupRun run = WatchUntilPainted(child, wanted);
    if (run.Measured && linger.count() > 0) {
      Linger(linger);
      // The trace taken at the painted moment is replaced by the longer one that includes the
      // linger.
      run.Measured->Trace = trace_;
    }
    EndChild(child);
    return run;
  }

 private:
  // Left and Top are root coordinates from the geometry at mapping. Covered counts the bytes of
  // Drawn that are set, so Covered equal to Width times Height means every pixel has been drawn.
  struct Window {
    bool Mapped = false;
    bool Dialog = false;
    bool Painted = false;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Drawn;  // one per pixel, drawn since the window was mapped
    long Covered = 0;
  };

  // Passing 0 for only_if_exists creates the atom when the server does not know it yet, so a valid
  // atom comes back even before any client has used the name.
  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
  }

  void Drain() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
  }

  StartupRun WatchUntilPainted(pid_t child, FirstWindow wanted) {
    // Each turn handles every queued event, then checks without blocking whether the child has
    // ended, then waits at most 20 ms for more events. CPU time and peak memory are sampled on the
    // spot while the child still runs.
    const int fd = xcb_get_file_descriptor(connection_);
    while (Clock::now() - start_ < RunLimit) {
      if (xcb_connection_has_error(connection_)) return {{}, "lost the X server"};
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const bool done = Handle(*event, wanted);
        std::free(event);
        if (done) return {Startup{doneMs_, CpuMs(child), PeakKiB(child), trace_}, {}};
      }
      int status = 0;
      if (::waitpid(child, &status, WNOHANG) == child)
        return {{}, "the program ended before its window was painted"};
      pollfd ready{fd, POLLIN, 0};
      ::poll(&ready, 1, 20);
    }
    return {{}, "no window was painted within 120 s"};
  }

  // Notes what the windows do for a while longer.
  void Linger(std::chrono::milliseconds linger) {
    // Uses FirstWindow::Main and ignores Handle's answer: done_ already holds the first time, and
    // only the notes added to trace_ matter here.
    const int fd = xcb_get_file_descriptor(connection_);
    const auto end = Clock::now() + linger;
    while (Clock::now() < end && !xcb_connection_has_error(connection_)) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        Handle(*event, FirstWindow::Main);
        std::free(event);
      }
      pollfd ready{fd, POLLIN, 0};
      ::poll(&ready, 1, 20);
    }
  }

  // True once the wanted window is wholly painted.
  bool Handle(const xcb_generic_event_t& event, FirstWindow wanted) {
    // The high bit only marks events sent by SendEvent, so it is masked off and such events are
    // handled too.
    const int type = event.response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
      // Only children of the root are top-level windows; all others are ignored.
      if (created.parent != root_) return false;
      windows_[created.window] = Window{};
      // Asked for at creation, long before the window can be exposed and drawn.
      xcb_damage_create(connection_, xcb_generate_id(connection_), created.window,
                        XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
      xcb_flush(connection_);
    } else if (type == XCB_MAP_NOTIFY) {
      const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
      Mapped(mapped.window);
    } else if (type == XCB_DESTROY_NOTIFY) {
      // Forgetting a destroyed window lets a reused id start afresh.
      windows_.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
    } else if (type == damageNotify_) {
      const auto& damaged = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
      return Drawn(damaged.drawable, damaged.area, wanted);
    }
    return false;
  }

  void Mapped(xcb_window_t id) {
    // Windows not seen being created in this run are ignored.
    const auto found = windows_.find(id);
    if (found == windows_.end()) return;
    Window& window = found->second;
    window.Mapped = true;
    if (xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id), nullptr)) {
      window.Left = geometry->x;
      window.Top = geometry->y;
      window.Width = geometry->width;
      window.Height = geometry->height;
      std::free(geometry);
    }
    // At most 16 atoms of _NET_WM_WINDOW_TYPE are read; a window counts as a dialog when any of
    // them is the dialog type.
    if (xcb_get_property_reply_t* property = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, id, windowType_, XCB_ATOM_ATOM, 0, 16),
            nullptr)) {
      const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(property));
      const int count = xcb_get_property_value_length(property) / int(sizeof(xcb_atom_t));
      for (int n = 0; n < count; ++n) window.Dialog = window.Dialog || atoms[n] == dialogType_;
      std::free(property);
    }
    // Reset at mapping, so only drawing after the window is mapped counts.
    window.Drawn.assign(std::size_t(window.Width) * std::size_t(window.Height), 0);
    Note(window, "mapped");
  }

  bool Drawn(xcb_window_t id, const xcb_rectangle_t& area, FirstWindow wanted) {
    const auto found = windows_.find(id);
    // Damage to windows that are unmapped, unknown or already painted is ignored.
    if (found == windows_.end() || !found->second.Mapped || found->second.Painted) return false;
    Window& window = found->second;
    // The rectangle is clipped to the window: x 600 with width 40 on a window 613 wide stops at
    // 613, and a negative origin starts at 0.
    const int right = std::min<int>(area.x + area.width, window.Width);
    const int bottom = std::min<int>(area.y + area.height, window.Height);
    for (int y = std::max<int>(area.y, 0); y < bottom; ++y) {
      for (int x = std::max<int>(area.x, 0); x < right; ++x) {
        std::uint8_t& pixel = window.Drawn[std::size_t(y) * std::size_t(window.Width) + x];
        // Only pixels not drawn before raise Covered, so overlapping rectangles count once: two 10
        // by 10 rectangles sharing 5 columns cover 150.
        window.Covered += pixel == 0;
        pixel = 1;
      }
    }
    // Every partial update costs a tree query to the server through RestHidden.
    if (window.Covered < long(window.Width) * window.Height && !RestHidden(id, window))
      return false;
    window.Painted = true;
    Note(window, "painted");
    // With Dialog any window of the dialog type is wanted; with Main, only a window that is not a
    // dialog and has exactly the main size.
    const bool isWanted =
        wanted == FirstWindow::Dialog
            ? window.Dialog
            : !window.Dialog && window.Width == MainWidth && window.Height == MainHeight;
    // done_ keeps the first painted time, so a later matching window, for example during Linger,
    // does not move it.
    if (isWanted && !done_) {
      done_ = true;
      doneMs_ = MsSince(start_);
    }
    return isWanted;
  }

  // True when every pixel not yet drawn lies under one of our windows stacked above this one:
  // the server clips drawing to what can be seen, so a window partly covered by another is
  // wholly painted once its visible part is.
  bool RestHidden(xcb_window_t id, const Window& window) {
    // The root's children come bottom to top, so every mapped window of ours listed after `id`
    // lies above it. The check costs pixels times windows above, and a failed query counts as not
    // hidden.
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
    if (!tree) return false;
    const xcb_window_t* stack = xcb_query_tree_children(tree);  // bottom to top
    const int count = xcb_query_tree_children_length(tree);
    std::vector<const Window*> above;
    bool passed = false;
    for (int n = 0; n < count; ++n) {
      if (stack[n] == id) {
        passed = true;
        continue;
      }
      const auto found = windows_.find(stack[n]);
      if (passed && found != windows_.end() && found->second.Mapped)
        above.push_back(&found->second);
    }
    std::free(tree);
    for (int y = 0; y < window.Height; ++y) {
      for (int x = 0; x < window.Width; ++x) {
        if (window.Drawn[std::size_t(y) * std::size_t(window.Width) + x]) continue;
        const int rootX = window.Left + x;
        const int rootY = window.Top + y;
        bool hidden = false;
        for (const Window* other : above)
          hidden = hidden || (rootX >= other->Left && rootX < other->Left + other->Width &&
                              rootY >= other->Top && rootY < other->Top + other->Height);
        if (!hidden) return false;
      }
    }
    return true;
  }

  // A line reads like "  123.4 ms  613x314 painted"; snprintf cuts anything longer than the
  // buffer.
  void Note(const Window& window, const char* what) {
    char line[96];
    std::snprintf(line, sizeof line, "%7.1f ms  %dx%d%s %s\n", MsSince(start_), window.Width,
                  window.Height, window.Dialog ? " dialog" : "", what);
    trace_ += line;
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  // Event types are at most 127 after masking, so -1 matches none until Connect sets it.
  int damageNotify_ = -1;
  xcb_atom_t windowType_ = XCB_ATOM_NONE;
  xcb_atom_t dialogType_ = XCB_ATOM_NONE;
  std::map<xcb_window_t, Window> windows_;
  Clock::time_point start_;
  bool done_ = false;
  double doneMs_ = 0;
  std::string trace_;
};

FirstFrame::FirstFrame(const std::string& display)
    : watch_(std::make_unique<Watch>()), display_(display) {
  // The connection is made once; every Run uses it.
  error_ = watch_->Connect(display);
}

FirstFrame::~FirstFrame() = default;

StartupRun FirstFrame::Run(const std::vector<std::string>& command, FirstWindow window,
                           std::chrono::milliseconds linger) {
  // A failed connection is reported on each call, and no program is started.
  if (!error_.empty()) return {{}, error_};
  return watch_->Run(command, display_, window, linger);
}

}  // namespace startupbench
