// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/FileSizeLimit.h"

#include <sys/resource.h>

#include <csignal>

namespace loadout {
namespace {

extern "C" void IgnoreSignal(int /*signal*/) {}

}  // namespace

FileResult WithinFileSizeLimit(std::int64_t end, const std::string& what) {
  rlimit limit{};
  // A limit that cannot be asked for is checked by the write itself, which then fails.
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return {};
  if (static_cast<std::uint64_t>(end) <= limit.rlim_cur) return {};
  return {FileStatus::OverSizeLimit, "the file-size limit (" + std::to_string(limit.rlim_cur) +
                                         " bytes) is below " + what + " (" + std::to_string(end) +
                                         " bytes)"};
}

bool SurviveFileSizeLimit() {
  struct sigaction action {};
  action.sa_handler = IgnoreSignal;
  action.sa_flags = SA_RESTART;
  if (::sigemptyset(&action.sa_mask) != 0) return false;
  return ::sigaction(SIGXFSZ, &action, nullptr) == 0;
}

}  // namespace loadout
