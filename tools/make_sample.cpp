// SPDX-License-Identifier: GPL-3.0-or-later
// make-sample: writes a synthetic load data file for trying the editor out.
//
//   make-sample [--force] OUTPUT
//
// The file is 1,280 bytes: a plausible load-out in the five blocks and deterministic
// pseudo-random filler everywhere else, so that an edit that strays outside the blocks
// shows up as a changed byte. An existing OUTPUT is kept unless --force is given.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "loadout/FileLayer.h"
#include "loadout/LoadFile.h"
#include "loadout/PylonBlock.h"

namespace {

constexpr std::size_t SampleSize = 1280;
constexpr std::uint32_t FillerSeed = 0x51A4E4u;

struct Store {
  int Group;
  std::int16_t Id;
  std::uint8_t Racks;
};

// What each pylon group may carry: the wingtips (group 0), three pairs of wing pylons
// from the outboard in (groups 1 to 3), and the centreline (group 4).
constexpr Store Stores[] = {
    {0, 0x02, 1}, {0, 0x0C, 1}, {0, 0x38, 1},  // AIM-9P, AIM-9M, AIM-120
    {1, 0x38, 2}, {1, 0x0C, 3}, {1, 0x04, 3},
    {1, 0x05, 3},  // AIM-120, AIM-9M, AGM-65B, MK-82
    {2, 0x05, 3}, {2, 0x06, 1}, {2, 0x04, 2},
    {2, 0x44, 2}, {2, 0x48, 1},  // MK-82, MK-84, AGM-65B, GBU-12B/B, tank
    {3, 0x06, 1}, {3, 0x48, 1}, {3, 0x44, 3},
    {3, 0x05, 3},                // MK-84, 300 Gal Tank, GBU-12B/B, MK-82
    {4, 0x48, 1}, {4, 0x46, 1},  // 300 Gal Tank, ALQ-131
};

struct Options {
  std::string Output;
  bool Force = false;
};

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--force") {
      options.Force = true;
    } else if (arg.starts_with("-") || !options.Output.empty()) {
      return std::nullopt;
    } else {
      options.Output = arg;
    }
  }
  if (options.Output.empty()) return std::nullopt;
  return options;
}

/** the group's stores in the first slots, in table order; the other slots stay empty */
loadout::TPylonBlock BlockOf(int group) {
  loadout::TPylonBlock block;
  std::size_t slot = 0;
  for (const Store& store : Stores) {
    if (store.Group != group) continue;
    block.WeaponId[slot] = store.Id;
    block.Racks[slot] = store.Racks;
    ++slot;
  }
  return block;
}

std::vector<std::uint8_t> SampleBytes() {
  // mt19937's output sequence is fixed by the standard, so the filler is the same everywhere.
  std::mt19937 random(FillerSeed);
  std::vector<std::uint8_t> bytes(SampleSize);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random() >> 24);

  for (int group = 0; group < loadout::GroupCount; ++group) {
    const loadout::BlockBytes block = loadout::EncodeBlock(BlockOf(group));
    const auto offset = static_cast<std::size_t>(loadout::BlockOffset[group]);
    std::memcpy(bytes.data() + offset, block.data(), block.size());
  }
  return bytes;
}

std::string SystemError(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

std::optional<std::string> WriteFile(int fd, const std::vector<std::uint8_t>& bytes,
                                     const std::string& path) {
  if (const loadout::SystemError error =
          loadout::WriteAll(loadout::FileHandle::Borrow(fd), std::span(bytes.data(), bytes.size()));
      error.Failed())
    return "cannot write " + path + ": " + std::strerror(error.Number);
  return std::nullopt;
}

struct OpenedFile {
  int Fd = -1;
  bool Created = false;  // only a file this run created may be removed again
};

/** creates the file; an existing one is truncated only when forced */
std::optional<OpenedFile> OpenOutput(const Options& options, std::string& error) {
  const char* path = options.Output.c_str();
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0) return OpenedFile{fd, true};
  if (errno != EEXIST) {
    error = SystemError("cannot create", options.Output);
    return std::nullopt;
  }
  if (!options.Force) {
    error = options.Output + " already exists; use --force to overwrite it";
    return std::nullopt;
  }
  const int existing = open(path, O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (existing < 0) {
    error = SystemError("cannot overwrite", options.Output);
    return std::nullopt;
  }
  return OpenedFile{existing, false};
}

/** writes the file, or returns why it could not; a half-written new file is removed */
std::optional<std::string> WriteSample(const Options& options) {
  std::string openError;
  const std::optional<OpenedFile> file = OpenOutput(options, openError);
  if (!file) return openError;

  std::optional<std::string> error = WriteFile(file->Fd, SampleBytes(), options.Output);
  if (!error && fsync(file->Fd) != 0) error = SystemError("cannot flush", options.Output);
  if (close(file->Fd) != 0 && !error) error = SystemError("cannot close", options.Output);
  if (error && file->Created && unlink(options.Output.c_str()) != 0) {
    *error += "; " + SystemError("cannot remove", options.Output);
  }
  return error;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseArguments(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: make-sample [--force] OUTPUT\n");
    return 2;
  }
  if (const std::optional<std::string> error = WriteSample(*options)) {
    std::fprintf(stderr, "make-sample: %s\n", error->c_str());
    return 1;
  }
  return 0;
}
