// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/FileSizeLimit.h"

#include "loadout/FileLayer.h"

namespace loadout {

FileResult WithinFileSizeLimit(std::int64_t end, const std::string& what) {
  const std::optional<std::uint64_t> limit = FileSizeLimitNow();
  if (!limit || static_cast<std::uint64_t>(end) <= *limit) return {};
  return {FileStatus::OverSizeLimit,
          "the file-size limit (" + std::to_string(*limit) + " bytes) is below " + what + " (" +
              std::to_string(end) + " bytes)",
          {.Step = FailedStep::Write, .Limit = static_cast<std::int64_t>(*limit), .End = end}};
}

}  // namespace loadout
