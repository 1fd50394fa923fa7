// SPDX-License-Identifier: GPL-3.0-or-later
// Another program's save, as far as the lock goes: takes FILE's save lock as a save does,
// prints "locked" once it holds it, and lets go after MILLISECONDS (by ending).
//   gui_lock_holder FILE MILLISECONDS
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "loadout/LoadFileHandle.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  loadout::LoadFileHandle file;
  if (!file.Open(argv[1]).Ok() || !file.Lock().Ok()) return 1;
  if (std::puts("locked") < 0 || std::fflush(stdout) != 0) return 1;
  std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(argv[2])));
  return file.Close().Ok() ? 0 : 1;
}
