// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Sources.h"

#include "cli/FailureWords.h"
#include "loadout/FileLayer.h"
#include "loadout/FileSniff.h"
#include "loadout/LoadFileHandle.h"
#include "loadout/LoadoutFile.h"
#include "loadout/LoadoutInput.h"
#include "loadout/SpanBlocks.h"
#include "loadout/TextSniff.h"

namespace cli {
namespace {

constexpr const char* StandardInput = "-";

using loadout::FailedStep;
using loadout::FileStatus;
using loadout::MostLoadoutBytes;
using loadout::ReadUpTo;

// A load-out's file or pipe that failed, worded as a load data file's failure is.
Trouble SystemTrouble(const std::string& path, const loadout::SystemError& error) {
  const loadout::FailureDetail detail = error.Cause == loadout::FailureCause::NotRegular
                                            ? loadout::NotRegularDetail(FailedStep::Read)
                                            : loadout::SystemDetail(FailedStep::Read, error);
  return ReadTrouble(ShownPath(path), {.Status = FileStatus::CannotOpen, .Detail = detail});
}

Trouble TooLarge(const std::string& path) {
  return ReadTrouble(ShownPath(path), {.Status = FileStatus::CannotOpen,
                                       .Detail = {.Cause = loadout::FailureCause::TooLarge,
                                                  .Step = FailedStep::Read}});
}

// A load-out, up to MostLoadoutBytes, from `fd`, after the `text` already read from it.
std::optional<Trouble> ReadRest(const std::string& path, const loadout::FileHandle& file,
                                std::string& text) {
  if (loadout::SystemError error = ReadUpTo(file, MostLoadoutBytes, text); error.Failed())
    return SystemTrouble(path, error);
  if (text.size() > MostLoadoutBytes) return TooLarge(path);
  return std::nullopt;
}

// Any kind of file will do, a pipe too, so that "<(command)" can hand over a load-out. On
// success `file` is open on it, with `text` holding its first `first` bytes (all when 0).
// Everything wanted is read before it closes; a failing close of a file only read loses
// nothing.
std::optional<Trouble> OpenAndRead(const std::string& path, std::size_t first,
                                   loadout::FileHandle& file, std::string& text) {
  if (path == StandardInput)
    file = loadout::FileHandle::StandardInput();
  else if (loadout::SystemError error = loadout::OpenStream(path, file); error.Failed())
    return SystemTrouble(path, error);
  if (first == 0) return ReadRest(path, file, text);
  if (loadout::SystemError error = ReadUpTo(file, first - 1, text); error.Failed())
    return SystemTrouble(path, error);
  return std::nullopt;
}

std::optional<Trouble> ParseInto(const std::string& path, const std::string& text,
                                 std::vector<loadout::GroupLoadout>& groups) {
  loadout::LoadoutParse parse = loadout::ReadLoadoutAnyForm(text);
  if (!parse.Ok()) return Trouble{ShownPath(path), {}, parse.Error};
  groups = std::move(parse.Groups);
  return std::nullopt;
}

// Standard input cannot be read again or locked: its start is taken once, as a file's would be.
std::optional<Trouble> ReadLoadFileFromInput(loadout::BlockSet& blocks) {
  std::string start;
  if (loadout::SystemError error =
          ReadUpTo(loadout::FileHandle::StandardInput(), loadout::SniffBytes - 1, start);
      error.Failed())
    return SystemTrouble(StandardInput, error);
  loadout::SpanBytes span{};
  const loadout::FileResult result = loadout::SpanOfFileStart(
      start, static_cast<std::int64_t>(start.size()), ShownPath(StandardInput), span);
  if (!result.Ok()) return ReadTrouble(ShownPath(StandardInput), result);
  blocks = loadout::BlocksOf(span);
  return std::nullopt;
}

}  // namespace

std::string ShownPath(const std::string& path) { return path == StandardInput ? "<stdin>" : path; }

std::optional<Trouble> ReadLoadFile(const std::string& path, bool writable,
                                    loadout::BlockSet& blocks) {
  if (path == StandardInput && !writable) return ReadLoadFileFromInput(blocks);
  const loadout::FileResult result =
      writable ? loadout::ReadLoadout(path, blocks) : loadout::ViewLoadout(path, blocks);
  if (result.Ok()) return std::nullopt;
  return ReadTrouble(path, result);
}

std::optional<Trouble> ReadLoadoutFile(const std::string& path,
                                       std::vector<loadout::GroupLoadout>& groups) {
  std::string text;
  loadout::FileHandle file;
  std::optional<Trouble> trouble = OpenAndRead(path, 0, file, text);
  static_cast<void>(file.Close());
  if (trouble) return trouble;
  return ParseInto(path, text, groups);
}

// Only a sniff of a load data file is read as text; its blocks are then read as ReadLoadFile
// does, so that a large file, or a device without end, costs no more than the blocks.
std::optional<Trouble> ReadGroupsFrom(const std::string& path,
                                      std::vector<loadout::GroupLoadout>& groups) {
  std::string text;
  loadout::FileHandle file;
  const std::size_t first = path == StandardInput ? 0 : loadout::SniffBytes;
  std::optional<Trouble> trouble = OpenAndRead(path, first, file, text);
  const bool asText = !trouble && (path == StandardInput || loadout::LooksLikeText(text));
  if (asText && first != 0) trouble = ReadRest(path, file, text);
  static_cast<void>(file.Close());
  if (trouble) return trouble;
  if (asText) return ParseInto(path, text, groups);
  loadout::BlockSet blocks{};
  if (std::optional<Trouble> notRead = ReadLoadFile(path, false, blocks)) return notRead;
  groups = loadout::GroupsOf(blocks);
  return std::nullopt;
}

// Only a regular file is looked at: a pipe there would keep the command waiting for a writer,
// and swallow what it wrote.
bool IsLoadoutFile(const std::string& path) {
  if (path == StandardInput) return false;
  loadout::FileSniff sniff;
  return !loadout::SniffFile(path, loadout::Links::Follow, sniff).Failed() && sniff.Text;
}

}  // namespace cli
