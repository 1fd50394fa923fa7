// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Sources.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "loadout/LoadoutInput.h"

namespace cli {
namespace {

constexpr const char* StandardInput = "-";

Trouble SystemTrouble(const std::string& path, int error) {
  return {ShownPath(path), std::strerror(error), std::nullopt};
}

/** 0, or the errno of the read that failed */
int ReadAll(int fd, std::string& text) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0)
      text.append(buffer, static_cast<std::size_t>(n));
    else if (n == 0)
      return 0;
    else if (errno != EINTR)
      return errno;
  }
}

// Any kind of file will do, a pipe too, so that "<(command)" can hand over a load-out.
std::optional<Trouble> ReadWhole(const std::string& path, std::string& text) {
  if (path == StandardInput) {
    if (const int error = ReadAll(STDIN_FILENO, text); error != 0)
      return SystemTrouble(path, error);
    return std::nullopt;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return SystemTrouble(path, errno);
  const int error = ReadAll(fd, text);
  // Everything has been read; a failing close of a file only read loses nothing.
  static_cast<void>(::close(fd));
  if (error != 0) return SystemTrouble(path, error);
  return std::nullopt;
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
  if (std::optional<Trouble> trouble = ReadWhole(path, text)) return trouble;
  return ParseInto(path, text, groups);
}

std::optional<Trouble> ReadGroupsFrom(const std::string& path,
                                      std::vector<loadout::GroupLoadout>& groups) {
  std::string text;
  if (std::optional<Trouble> trouble = ReadWhole(path, text)) return trouble;
  if (path == StandardInput || IsLoadoutText(text)) return ParseInto(path, text, groups);
  loadout::BlockSet blocks{};
  if (std::optional<Trouble> trouble = ReadLoadFile(path, false, blocks)) return trouble;
  groups = loadout::GroupsOf(blocks);
  return std::nullopt;
}

}  // namespace cli
