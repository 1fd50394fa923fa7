// SPDX-License-Identifier: GPL-3.0-or-later
// The load-out core's file operations beside their floors (the plain system calls that do the
// same job), and its editing operations on empty and full groups.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "loadout/LoadFile.h"
#include "loadout/Loadout.h"
#include "loadout/SafeSave.h"
#include "tests/support/TempDir.h"

namespace {

using loadout::BlockBytes;
using loadout::TLoadout;

// A load data file of random bytes in a fresh temporary folder, for the whole run.
class BenchFile {
 public:
  BenchFile() {
    if (dir_.Path().empty()) return;
    path_ = dir_.File("quorix4.wld");
    std::vector<std::uint8_t> bytes(4096);
    std::mt19937 random(1);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random() & 0xFF);
    // Its backup is there from the start: every save only checks it, as every save after the
    // first does.
    if (!Store(path_, bytes) || !Store(path_ + ".bak", bytes)) path_.clear();
  }
  const std::string& Path() const { return path_; }

 private:
  static bool Store(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written =
        fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return fd >= 0 && ::close(fd) == 0 && written;
  }

  testsupport::TempDir dir_;
  std::string path_;
};

const std::string& FilePath() {
  static const BenchFile TheFile;
  return TheFile.Path();
}

void BM_ReadFloor(benchmark::State& state) {
  std::array<BlockBytes, loadout::GroupCount> blocks{};
  for (auto _ : state) {
    const int fd = ::open(FilePath().c_str(), O_RDWR | O_CLOEXEC);
    for (std::size_t g = 0; g < blocks.size(); ++g) {
      if (::pread(fd, blocks[g].data(), blocks[g].size(), loadout::BlockOffset[g]) != 96) {
        state.SkipWithError("read failed");
      }
    }
    ::close(fd);
    benchmark::DoNotOptimize(blocks);
  }
}
BENCHMARK(BM_ReadFloor);

void BM_ReadLoadout(benchmark::State& state) {
  loadout::BlockSet blocks{};
  for (auto _ : state) {
    if (!loadout::ReadLoadout(FilePath(), blocks).Ok()) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(blocks);
  }
}
BENCHMARK(BM_ReadLoadout);

// The backup's check the design needs before every write: its first KiB read through a handle
// that follows no link, and its size asked of that handle.
void CheckBackupFloor(benchmark::State& state, const std::string& backup) {
  std::array<std::uint8_t, 1024> head{};
  const int fd = ::open(backup.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  struct stat status {};
  if (fd < 0 || ::fstat(fd, &status) != 0) state.SkipWithError("backup check failed");
  if (::pread(fd, head.data(), head.size(), 0) != static_cast<ssize_t>(head.size()))
    state.SkipWithError("backup read failed");
  ::close(fd);
}

// A save locks the file, reads the blocks and their gaps back and writes them in one write, so
// its floor does all of that on one descriptor; the second floor checks the backup too.
void BM_SaveFloor(benchmark::State& state, bool backup) {
  std::array<std::uint8_t, loadout::SpanSize> span{};
  const std::string backupPath = FilePath() + ".bak";
  for (auto _ : state) {
    const int fd = ::open(FilePath().c_str(), O_RDWR | O_CLOEXEC);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) state.SkipWithError("lock failed");
    if (::pread(fd, span.data(), span.size(), loadout::BlockOffset[0]) !=
        static_cast<ssize_t>(span.size()))
      state.SkipWithError("read failed");
    if (backup) CheckBackupFloor(state, backupPath);
    if (::pwrite(fd, span.data(), span.size(), loadout::BlockOffset[0]) !=
        static_cast<ssize_t>(span.size()))
      state.SkipWithError("write failed");
    if (::fdatasync(fd) != 0) state.SkipWithError("sync failed");
    ::close(fd);
  }
}
BENCHMARK_CAPTURE(BM_SaveFloor, Plain, false);
BENCHMARK_CAPTURE(BM_SaveFloor, WithBackupCheck, true);

// The backup exists, so every save only checks that it does, as every one after the first.
void BM_SaveLoadout(benchmark::State& state) {
  loadout::BlockSet blocks{};
  if (!loadout::ReadLoadout(FilePath(), blocks).Ok()) state.SkipWithError("read failed");
  for (auto _ : state) {
    const loadout::SaveResult saved = loadout::SaveLoadout(FilePath(), blocks, blocks);
    if (!saved.Ok()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveLoadout);

// After a failed or unsure save the file may hold the blocks already, in the cache only: the
// next save writes them again and syncs, as a first save does, and must cost no more.
void BM_SaveAfterFailedSync(benchmark::State& state) {
  loadout::BlockSet blocks{};
  if (!loadout::ReadLoadout(FilePath(), blocks).Ok()) state.SkipWithError("read failed");
  for (auto _ : state) {
    const loadout::SaveResult saved = loadout::ConfirmLoadout(FilePath(), blocks);
    if (!saved.Ok()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveAfterFailedSync);

// Every group's 32 slots taken by the ids 1..32, so searches run to the last slot.
TLoadout Model(bool full) {
  TLoadout model;
  if (!full) return model;
  for (loadout::TPylonBlock& block : model.Blocks) {
    for (std::size_t k = 0; k < loadout::SlotCount; ++k) {
      block.WeaponId[k] = static_cast<std::int16_t>(k + 1);
      block.Racks[k] = 2;
    }
  }
  return model;
}

constexpr int Group = 2;
constexpr int LastSlotId = 32;

// Empty: the weapon lands in slot 0, which is cleared again. Full: no slot, nothing changes.
void BM_AddWeapon(benchmark::State& state, bool full) {
  TLoadout model = Model(full);
  for (auto _ : state) {
    benchmark::DoNotOptimize(model.AddWeapon(Group, 100));
    model.Blocks[Group].WeaponId[0] = full ? 1 : 0;
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_AddWeapon, EmptyGroup, false);
BENCHMARK_CAPTURE(BM_AddWeapon, FullGroup, true);

// Empty: nothing to find. Full: the last slot is cleared, then put back.
void BM_RemoveWeapon(benchmark::State& state, bool full) {
  TLoadout model = Model(full);
  for (auto _ : state) {
    benchmark::DoNotOptimize(model.RemoveWeapon(Group, LastSlotId));
    model.Blocks[Group].WeaponId[31] = full ? LastSlotId : 0;
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_RemoveWeapon, EmptyGroup, false);
BENCHMARK_CAPTURE(BM_RemoveWeapon, FullGroup, true);

void BM_RackDisplay(benchmark::State& state, bool full) {
  const TLoadout model = Model(full);
  for (auto _ : state) benchmark::DoNotOptimize(model.RackDisplay(LastSlotId));
}
BENCHMARK_CAPTURE(BM_RackDisplay, EmptyGroups, false);
BENCHMARK_CAPTURE(BM_RackDisplay, FullGroups, true);

void BM_GroupMarks(benchmark::State& state, bool full) {
  const TLoadout model = Model(full);
  for (auto _ : state) benchmark::DoNotOptimize(model.GroupMarks(Group));
}
BENCHMARK_CAPTURE(BM_GroupMarks, EmptyGroup, false);
BENCHMARK_CAPTURE(BM_GroupMarks, FullGroup, true);

}  // namespace

BENCHMARK_MAIN();
