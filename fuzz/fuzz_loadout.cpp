// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary load data files and arbitrary editing on them, then a save.
//
// Input layout: two bytes of file size (little-endian, taken modulo 1401), that many file bytes
// (zero where the input ends early), then five-byte edits: kind, group, id low, id high, value.
// The kind's low five bits pick the operation (modulo 5), its bits 5-6 where the id comes from.
//
// Checked: a read is all or nothing; an edit changes at most one slot of its own group and no
// other field; marks match the group's catalogue ids; rack displays stay in range; the safe
// save puts exactly the blocks in place, in its one write of the blocks and their gaps, and
// leaves every other byte of the file as it was; it refuses a short file and a text file.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "loadout/Loadout.h"
#include "loadout/SafeSave.h"

namespace {

using loadout::TLoadout;
using loadout::TPylonBlock;

constexpr std::size_t MaxFileSize = 1400;
constexpr std::size_t Offsets[loadout::GroupCount] = {354, 466, 578, 690, 802};
constexpr std::size_t FullSize = 898;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_loadout: %s\n", what);
  std::abort();
}

void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return Empty() ? 0 : data_[at_++]; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

bool InsideBlock(std::size_t position) {
  for (const std::size_t start : Offsets) {
    if (position >= start && position < start + loadout::BlockSize) return true;
  }
  return false;
}

// The layout decoded here by hand, apart from the core's own codec.
TPylonBlock BlockIn(const std::vector<std::uint8_t>& file, std::size_t start) {
  TPylonBlock block;
  for (std::size_t k = 0; k < loadout::SlotCount; ++k) {
    const unsigned raw = file[start + 2 * k] | (file[start + 2 * k + 1] << 8);
    block.WeaponId[k] =
        static_cast<std::int16_t>(raw >= 0x8000 ? static_cast<int>(raw) - 0x10000 : raw);
    block.Racks[k] = file[start + 64 + k];
  }
  return block;
}

// One scratch file for the whole run; every input rewrites it. It is unlinked at once and
// reached through its descriptor's name, so that no exit path of the fuzzer leaves it behind.
std::string ScratchPath() {
  static std::string path;
  if (path.empty()) {
    const char* root = std::getenv("TMPDIR");
    std::string pattern = std::string(root && *root ? root : "/tmp") + "/qwl-fuzz-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    Check(fd >= 0 && ::unlink(name.data()) == 0, "cannot make a scratch file");
    path = "/proc/self/fd/" + std::to_string(fd);
  }
  return path;
}

// The safe save needs a real folder for its backup: one for the whole run, removed at exit.
// Its backup exists after the first save, so later ones only check for it. On a memory file
// system where there is one, so that the save's syncs cost no disk while its system calls
// stay the real ones.
std::string SaveFolder;

void RemoveSaveFolder() {
  static_cast<void>(::unlink((SaveFolder + "/quorix4.wld.bak").c_str()));
  static_cast<void>(::unlink((SaveFolder + "/quorix4.wld").c_str()));
  static_cast<void>(::rmdir(SaveFolder.c_str()));
}

std::string SaveRoot() {
  if (::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
  const char* root = std::getenv("TMPDIR");
  return root && *root ? root : "/tmp";
}

std::string SavePath() {
  if (SaveFolder.empty()) {
    std::string pattern = SaveRoot() + "/qwl-fuzz-save-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    Check(::mkdtemp(name.data()) != nullptr, "cannot make a scratch folder");
    SaveFolder = name.data();
    std::atexit(RemoveSaveFolder);
  }
  return SaveFolder + "/quorix4.wld";
}

void Store(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  Check(fd >= 0, "cannot open the scratch file");
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    Check(n > 0 || (n < 0 && errno == EINTR), "cannot write the scratch file");
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  Check(::close(fd) == 0, "cannot close the scratch file");
}

std::vector<std::uint8_t> Load(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  Check(file != nullptr, "cannot read the scratch file back");
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
    bytes.push_back(static_cast<std::uint8_t>(c));
  std::fclose(file);
  return bytes;
}

bool IsGroup(int g) { return g >= 0 && g < loadout::GroupCount; }

/** the one slot of group g that differs, -1 for none; fails on anything more */
int ChangedSlot(const TLoadout& before, const TLoadout& after, int g) {
  int changed = -1;
  for (int h = 0; h < loadout::GroupCount; ++h) {
    const TPylonBlock& was = before.Blocks[static_cast<std::size_t>(h)];
    const TPylonBlock& is = after.Blocks[static_cast<std::size_t>(h)];
    for (std::size_t k = 0; k < loadout::SlotCount; ++k) {
      if (was.WeaponId[k] == is.WeaponId[k] && was.Racks[k] == is.Racks[k]) continue;
      Check(h == g && changed < 0, "an edit changed more than one slot of its group");
      changed = static_cast<int>(k);
    }
  }
  return changed;
}

int IdFrom(const TLoadout& model, std::uint8_t kind, int g, std::uint8_t low, std::uint8_t high) {
  const int raw16 = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
  switch ((kind >> 5) & 3) {
    case 0: return raw16;
    case 1: return low % 206 - 1;  // around the catalogue: -1..204
    case 2:
      return IsGroup(g) ? model.Blocks[static_cast<std::size_t>(g)].WeaponId[low % 32] : raw16;
    default: return raw16 + (high & 1 ? 70000 : -70000);  // beyond 16 bits
  }
}

struct SlotValue {
  std::int16_t Id;
  std::uint8_t Racks;
};

SlotValue SlotAt(const TLoadout& model, int g, int k) {
  const TPylonBlock& block = model.Blocks[static_cast<std::size_t>(g)];
  return {block.WeaponId[static_cast<std::size_t>(k)], block.Racks[static_cast<std::size_t>(k)]};
}

void Add(TLoadout& model, int g, int id) {
  const TLoadout before = model;
  const loadout::AddOutcome outcome = model.AddWeapon(g, id);
  const int k = ChangedSlot(before, model, g);
  if (outcome != loadout::AddOutcome::Added) {
    Check(k < 0, "a refused add changed a slot");
    Check((outcome == loadout::AddOutcome::AlreadyPresent) == before.FindSlot(g, id).has_value(),
          "add misjudged whether the weapon was present");
    return;
  }
  Check(!before.FindSlot(g, id) && before.FindFreeSlot(g) == k,
        "add did not use the lowest free slot");
  const SlotValue stored = SlotAt(model, g, k);
  Check(stored.Id == id && stored.Racks == 3, "add stored something else");
}

// Every slot of the group that held the weapon is cleared, and no other slot changes.
void Remove(TLoadout& model, int g, int id) {
  const TLoadout before = model;
  const bool removed = model.RemoveWeapon(g, id);
  Check(removed == before.FindSlot(g, id).has_value(),
        "remove misjudged whether the weapon was present");
  for (int h = 0; h < loadout::GroupCount; ++h) {
    for (int k = 0; k < loadout::SlotCount; ++k) {
      const SlotValue was = SlotAt(before, h, k);
      const SlotValue is = SlotAt(model, h, k);
      if (h == g && was.Id == id)
        Check(is.Id == 0 && is.Racks == 0, "remove left a slot holding the weapon");
      else
        Check(was.Id == is.Id && was.Racks == is.Racks, "remove changed another slot");
    }
  }
}

void SetRacks(TLoadout& model, int g, int id, int n) {
  const TLoadout before = model;
  const bool set = model.SetRacks(g, id, n);
  const int k = ChangedSlot(before, model, g);
  Check(set == before.FindSlot(g, id).has_value(),
        "set racks misjudged whether the weapon was present");
  if (!set) {
    Check(k < 0, "a failed set racks changed a slot");
    return;
  }
  const SlotValue stored = SlotAt(model, g, *before.FindSlot(g, id));
  Check(stored.Id == id && stored.Racks == static_cast<std::uint8_t>(n),
        "set racks stored something else");
}

void CheckMarks(const TLoadout& model, int g) {
  const std::bitset<loadout::WeaponCount> marks = model.GroupMarks(g);
  std::bitset<loadout::WeaponCount> expected;
  if (IsGroup(g)) {
    for (const std::int16_t id : model.Blocks[static_cast<std::size_t>(g)].WeaponId) {
      if (id >= 1 && id <= loadout::WeaponCount) expected.set(static_cast<std::size_t>(id - 1));
    }
  }
  Check(marks == expected, "marks differ from the group's catalogue ids");
}

void CheckDisplay(const TLoadout& model, int id) {
  const std::array<int, loadout::GroupCount> shown = model.RackDisplay(id);
  for (std::size_t g = 0; g < shown.size(); ++g) {
    const int most = loadout::PylonGroups[g].Positions == 1 ? 1 : 3;
    Check(shown[g] >= 0 && shown[g] <= most, "rack display out of range");
  }
}

// Text by hand: no control byte but tab and line ends in the first KiB, and more than blanks.
bool IsText(const std::vector<std::uint8_t>& file) {
  bool blank = true;
  for (std::size_t i = 0; i < file.size() && i < 1024; ++i) {
    const std::uint8_t byte = file[i];
    const bool lineSpace = byte == '\t' || byte == '\n' || byte == '\r';
    if ((byte < 0x20 && !lineSpace) || byte == 0x7F) return false;
    if (byte != ' ' && !lineSpace) blank = false;
  }
  return !blank;
}

void ReadChecked(const std::string& path, const std::vector<std::uint8_t>& file, TLoadout& model) {
  const loadout::BlockSet before = model.Blocks;
  const loadout::FileResult read = loadout::ReadLoadout(path, model.Blocks);
  if (file.size() < FullSize) {
    Check(read.Status == loadout::FileStatus::TooShort && model.Blocks == before,
          "a short file was read");
    return;
  }
  if (IsText(file)) {
    Check(read.Status == loadout::FileStatus::NotLoadData && model.Blocks == before,
          "a text file was read");
    return;
  }
  Check(read.Ok(), "a whole file could not be read");
  for (std::size_t g = 0; g < loadout::GroupCount; ++g) {
    Check(model.Blocks[g] == BlockIn(file, Offsets[g]), "a block was read wrongly");
  }
}

// The edited blocks saved over those read: a short file is refused and left alone.
void SaveChecked(const std::vector<std::uint8_t>& original, const TLoadout& model,
                 const loadout::BlockSet& read) {
  const std::string path = SavePath();
  Store(path, original);
  const loadout::SaveResult saved = loadout::SaveLoadout(path, model.Blocks, read);
  const std::vector<std::uint8_t> file = Load(path);
  if (original.size() < FullSize) {
    Check(saved.Status == loadout::FileStatus::ChangedOnDisk && file == original,
          "a short file was saved into");
    return;
  }
  if (IsText(original)) {
    Check(saved.Status == loadout::FileStatus::NotLoadData && file == original,
          "a text file was saved into");
    return;
  }
  Check(saved.Ok(), "the save failed");
  Check(file.size() == original.size(), "the save changed the file's size");
  for (std::size_t i = 0; i < file.size(); ++i) {
    if (!InsideBlock(i))
      Check(file[i] == original[i], "the save changed a byte outside the blocks");
  }
  for (std::size_t g = 0; g < loadout::GroupCount; ++g) {
    Check(BlockIn(file, Offsets[g]) == model.Blocks[g], "a block was saved wrongly");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  const std::size_t low = in.Byte();
  const std::size_t fileSize =
      (low | (static_cast<std::size_t>(in.Byte()) << 8)) % (MaxFileSize + 1);
  std::vector<std::uint8_t> file(fileSize);
  for (std::uint8_t& byte : file) byte = in.Byte();
  const std::string path = ScratchPath();
  Store(path, file);

  TLoadout model;
  for (TPylonBlock& block : model.Blocks) block.WeaponId.fill(-7);  // what a short file must keep
  ReadChecked(path, file, model);
  const loadout::BlockSet read = model.Blocks;

  while (!in.Empty()) {
    const std::uint8_t kind = in.Byte();
    const int g = in.Byte() % 7 - 1;  // one beyond each end of the groups too
    const std::uint8_t idLow = in.Byte();
    const std::uint8_t idHigh = in.Byte();
    const int value = static_cast<std::int8_t>(in.Byte()) * 5;  // racks from -640 to 635
    const int id = IdFrom(model, kind, g, idLow, idHigh);
    switch ((kind & 0x1F) % 5) {
      case 0: Add(model, g, id); break;
      case 1: Remove(model, g, id); break;
      case 2: SetRacks(model, g, id, value); break;
      case 3: CheckDisplay(model, id); break;
      default: CheckMarks(model, g); break;
    }
  }
  SaveChecked(file, model, read);
  return 0;
}
