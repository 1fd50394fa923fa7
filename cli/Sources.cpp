// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Sources.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "loadout/Backup.h"
#include "loadout/LoadoutInput.h"

namespace cli {
namespace {

constexpr const char* StandardInput = "-";

// Far beyond any real load-out (five groups of 32 slots are about 10 KiB of text), and small
// enough that /dev/zero or a runaway pipe cannot take the machine's memory.
constexpr std::size_t MostLoadoutBytes = std::size_t{1} << 20;

// Enough to tell a load data file from a load-out: its blocks lie within the first 898 bytes,
// and every realistic block holds bytes below 0x20 (high bytes of ids, rack counts).
constexpr std::size_t SniffBytes = 1024;

Trouble SystemTrouble(const std::string& path, int error) {
  return {ShownPath(path), std::strerror(error), std::nullopt};
}

Trouble TooLarge(const std::string& path) {
  return {ShownPath(path), "too large for a load-out (more than 1 MiB)", std::nullopt};
}

/** Appends what `fd` holds until its end or until `text` holds more than `limit` bytes. */
int ReadUpTo(int fd, std::size_t limit, std::string& text) {
  char buffer[65536];
  while (text.size() <= limit) {
    const std::size_t wanted = std::min(sizeof buffer, limit + 1 - text.size());
    const ssize_t n = ::read(fd, buffer, wanted);
    if (n > 0)
      text.append(buffer, static_cast<std::size_t>(n));
    else if (n == 0)
      return 0;
    else if (errno != EINTR)
      return errno;
  }
  return 0;
}

// A load-out, up to MostLoadoutBytes, from `fd`, after the `text` already read from it.
std::optional<Trouble> ReadRest(const std::string& path, int fd, std::string& text) {
  if (const int error = ReadUpTo(fd, MostLoadoutBytes, text); error != 0)
    return SystemTrouble(path, error);
  if (text.size() > MostLoadoutBytes) return TooLarge(path);
  return std::nullopt;
}

// Any kind of file will do, a pipe too, so that "<(command)" can hand over a load-out. On
// success `fd` is open on it, with `text` holding its first `first` bytes (all when 0).
std::optional<Trouble> OpenAndRead(const std::string& path, std::size_t first, int& fd,
                                   std::string& text) {
  fd = path == StandardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return SystemTrouble(path, errno);
  if (first == 0) return ReadRest(path, fd, text);
  if (const int error = ReadUpTo(fd, first - 1, text); error != 0)
    return SystemTrouble(path, error);
  return std::nullopt;
}

// Everything has been read; a failing close of a file only read loses nothing.
void CloseRead(int fd) {
  if (fd > STDIN_FILENO) static_cast<void>(::close(fd));
}

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F;
}

bool IsLoadoutText(const std::string& text) {
  const bool blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
  return !blank && std::none_of(text.begin(), text.end(), IsControl);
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
  return Trouble{path, result.Reason, std::nullopt};
}

std::optional<Trouble> ReadLoadoutFile(const std::string& path,
                                       std::vector<loadout::GroupLoadout>& groups) {
  std::string text;
  int fd = -1;
  std::optional<Trouble> trouble = OpenAndRead(path, 0, fd, text);
  CloseRead(fd);
  if (trouble) return trouble;
  return ParseInto(path, text, groups);
}

// Only a sniff of a load data file is read as text; its blocks are then read as ReadLoadFile
// does, so that a large file, or a device without end, costs no more than the blocks.
std::optional<Trouble> ReadGroupsFrom(const std::string& path,
                                      std::vector<loadout::GroupLoadout>& groups) {
  std::string text;
  int fd = -1;
  const std::size_t first = path == StandardInput ? 0 : SniffBytes;
  std::optional<Trouble> trouble = OpenAndRead(path, first, fd, text);
  const bool asText = !trouble && (path == StandardInput || IsLoadoutText(text));
  if (asText && first != 0) trouble = ReadRest(path, fd, text);
  CloseRead(fd);
  if (trouble) return trouble;
  if (asText) return ParseInto(path, text, groups);
  loadout::BlockSet blocks{};
  if (std::optional<Trouble> notRead = ReadLoadFile(path, false, blocks)) return notRead;
  groups = loadout::GroupsOf(blocks);
  return std::nullopt;
}

bool IsLoadoutFile(const std::string& path) {
  if (path == StandardInput) return false;
  std::string text;
  int fd = -1;
  const std::optional<Trouble> trouble = OpenAndRead(path, SniffBytes, fd, text);
  CloseRead(fd);
  return !trouble && IsLoadoutText(text);
}

Trouble SaveTrouble(const std::string& path, const loadout::FileResult& result) {
  using loadout::FileStatus;
  switch (result.Status) {
    case FileStatus::Busy: return {{}, path + " is being saved by another program", std::nullopt};
    case FileStatus::BackupFailed:
      return {path, "No backup could be made: " + result.Reason, std::nullopt};
    case FileStatus::PartlyWritten:
      return {path,
              result.Reason +
                  "; the file may now hold part of the new load-out; its original is in " +
                  loadout::BackupPath(path),
              std::nullopt};
    default: return {path, result.Reason, std::nullopt};
  }
}

}  // namespace cli
