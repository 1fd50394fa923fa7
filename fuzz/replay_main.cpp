// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the committed seed inputs to the fuzz target once each, for builds without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// A path that is not a folder, including one that is missing or cannot be checked, comes back as
// the only input, so Replay reports it as unreadable. A folder yields only its regular files, one
// level deep, in the iterator's order. Errors go into `error` and are not raised.
std::vector<std::filesystem::path> InputsUnder(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) return {path};
  std::vector<std::filesystem::path> inputs;
  for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
    if (entry.is_regular_file(error)) inputs.push_back(entry.path());
  }
  return inputs;
}

// Reads the whole file as raw bytes. It returns false only when the file cannot be opened; an
// empty file is still replayed, with size 0.
bool Replay(const std::filesystem::path& input) {
  std::ifstream in(input, std::ios::binary);
  if (!in) return false;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  // The target's return value is ignored: a broken check shows as the target aborting the process.
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  return true;
}

}  // namespace

// Each argument may be a file or a folder. The first input that cannot be opened ends the run with
// status 1, and inputs after it are not replayed.
int main(int argc, char** argv) {
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    for (const std::filesystem::path& input : InputsUnder(argv[i])) {
      if (!Replay(input)) {
        std::fprintf(stderr, "cannot read %s\n", input.c_str());
        return 1;
      }
      ++replayed;
    }
  }
  std::printf("replayed %d inputs\n", replayed);
  return replayed > 0 ? 0 : 1;  // an empty corpus proves nothing
}
