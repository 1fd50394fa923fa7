// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/FileSizeLimit.h"

#include "loadout/FileLayer.h"

namespace loadout {

// Returns Ok or OverSizeLimit.
FileResult WithinFileSizeLimit(std::int64_t end, FailedStep step) {
  const std::optional<std::uint64_t> limit = FileSizeLimitNow();
  // With no limit reported, every end passes; the bound is inclusive, so a limit of 4096 lets an
  // end of 4096 pass and stops 4097.
  if (!limit || static_cast<std::uint64_t>(end) <= *limit) return {};
  return {FileStatus::OverSizeLimit,
          {.Step = step, .Limit = static_cast<std::int64_t>(*limit), .End = end}};
}

}  // namespace loadout
