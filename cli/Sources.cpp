// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Sources.h"

#include <cstring>

#include "loadout/Backup.h"
#include "loadout/FileLayer.h"
#include "loadout/FileSniff.h"
#include "loadout/LoadoutFile.h"
#include "loadout/LoadoutInput.h"
#include "loadout/TextSniff.h"

namespace cli {
namespace {

constexpr const char* StandardInput = "-";

using loadout::MostLoadoutBytes;
using loadout::ReadUpTo;

Trouble SystemTrouble(const std::string& path, const loadout::SystemError& error) {
  return {ShownPath(path), std::strerror(error.Number), std::nullopt};
}

Trouble TooLarge(const std::string& path) {
  return {ShownPath(path), "too large for a load-out (more than 1 MiB)", std::nullopt};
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

}  // namespace

std::string ShownPath(const std::string& path) { return path == StandardInput ? "<stdin>" : path; }

std::optional<Trouble> ReadLoadFile(const std::string& path, bool writable,
                                    loadout::BlockSet& blocks) {
  const loadout::FileResult result =
      writable ? loadout::ReadLoadout(path, blocks) : loadout::ViewLoadout(path, blocks);
  if (result.Ok()) return std::nullopt;
  return ReadTrouble(path, result);
}

// The refusal of a text file, or of a read-only one, names it already.
Trouble ReadTrouble(const std::string& path, const loadout::FileResult& result) {
  if (result.Status == loadout::FileStatus::NotLoadData ||
      result.Status == loadout::FileStatus::ReadOnly)
    return {{}, result.Reason, std::nullopt};
  return {path, result.Reason, std::nullopt};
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

Trouble SaveTrouble(const std::string& path, const loadout::SaveResult& result,
                    const loadout::BlockSet& blocks) {
  using loadout::FileStatus;
  switch (result.Status) {
    case FileStatus::Busy: return {{}, path + " is being saved by another program", std::nullopt};
    case FileStatus::BackupFailed:
      return {path, "No backup could be made: " + result.Reason, std::nullopt};
    case FileStatus::OverSizeLimit:
      return {path, "cannot be saved: " + result.Reason, std::nullopt};
    case FileStatus::NotLoadData:
    case FileStatus::NotABackup:
    case FileStatus::ReadOnly: return {{}, result.Reason, std::nullopt};
    default: break;
  }
  if (result.File == loadout::FileNow::Unsure && result.Holds != blocks)
    return {path,
            result.Reason +
                "; the file may now hold part of the new load-out; its original is in " +
                loadout::BackupPath(path),
            std::nullopt};
  return {path, result.Reason, std::nullopt};
}

}  // namespace cli
