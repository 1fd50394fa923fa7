// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "loadout/LoadFile.h"
#include "loadout/SafeSave.h"
#include "tests/support/Described.h"
#include "tests/support/PlainWrite.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/TempLoadFile.h"

namespace {

using loadout::BlockSet;
using loadout::FileResult;
using loadout::FileStatus;
using testsupport::RandomBlocks;
using testsupport::TempDir;
using testsupport::TempLoadFile;

// Opening with in and out together updates the file in place, so its length and every byte outside
// the given range stay as they were.
void OverwriteBytes(const std::string& path, std::size_t offset,
                    const std::vector<std::uint8_t>& bytes) {
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(static_cast<std::streamoff>(offset));
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(file.good());
}

// Uses EXPECT rather than ASSERT, so a failed read is reported and the caller still goes on to
// compare the returned blocks, which start value-initialised.
BlockSet ReadOrFail(const std::string& path) {
  BlockSet blocks{};
  const FileResult result = loadout::ReadLoadout(path, blocks);
  EXPECT_TRUE(result.Ok()) << testsupport::Described(result);
  return blocks;
}

// The offsets follow the layout. Group 0's ids start at 354, and its rack bytes start 64 bytes
// later at 418, after 32 two-byte ids. Group 4 starts at 802, so 802 + 62 is its slot 31 id and
// 802 + 64 + 31 = 897 is its last rack byte, which is the last byte of a file at the 898-byte
// minimum. The id bytes FE FF read little-endian as -2.
TEST(ReadLoadout, FindsTheFirstAndLastBlockAtTheirOffsets) {
  TempLoadFile file(898);
  ASSERT_TRUE(file.Made());
  OverwriteBytes(file.Path(), 354, {0x01, 0x00});       // group 0, slot 0: id 1
  OverwriteBytes(file.Path(), 418, {3});                // group 0, slot 0: 3 racks
  OverwriteBytes(file.Path(), 802 + 62, {0xFE, 0xFF});  // group 4, slot 31: id -2
  OverwriteBytes(file.Path(), 897, {0xAB});             // group 4, slot 31: racks

  const BlockSet blocks = ReadOrFail(file.Path());
  EXPECT_EQ(blocks[0].WeaponId[0], 1);
  EXPECT_EQ(blocks[0].Racks[0], 3);
  EXPECT_EQ(blocks[4].WeaponId[31], -2);
  EXPECT_EQ(blocks[4].Racks[31], 0xAB);
}

class ReadWholeFile : public ::testing::TestWithParam<std::size_t> {};

// The bytes are compared with the original after reading, so a read must write nothing back, even
// at 100000 bytes where most of the file lies past the blocks.
TEST_P(ReadWholeFile, GivesTheFiveBlocksAndWritesNothing) {
  const BlockSet stored = RandomBlocks(11);
  TempLoadFile file(GetParam(), stored, 5);
  ASSERT_TRUE(file.Made());
  EXPECT_EQ(ReadOrFail(file.Path()), stored);
  EXPECT_EQ(file.Bytes(), file.Original());
}

// 898 is exactly the size the reader needs; the larger sizes add bytes after the last block.
INSTANTIATE_TEST_SUITE_P(Sizes, ReadWholeFile, ::testing::Values(898, 1024, 100000));

class ReadShortFile : public ::testing::TestWithParam<std::size_t> {};

// Binary from its first byte (seed 27 makes it a control byte), so that even one byte is no
// text file but a load data file too short.
TEST_P(ReadShortFile, IsRefusedAndLeavesEveryBlockAsItWas) {
  // File and memory blocks come from different seeds (3 and 4), so any block taken over from the
  // short file would show as a change.
  TempLoadFile file(GetParam(), RandomBlocks(3), 27);
  ASSERT_TRUE(file.Made());
  const BlockSet before = RandomBlocks(4);
  BlockSet blocks = before;

  const FileResult result = loadout::ReadLoadout(file.Path(), blocks);

  EXPECT_EQ(result.Status, FileStatus::TooShort);
  // Needed is always the 898-byte minimum and Size is the real length, so the 897 case reports
  // Size 897, Needed 898 and the read as the failing step.
  EXPECT_EQ(result.Detail, (loadout::FailureDetail{.Size = std::int64_t(GetParam()),
                                                   .Step = loadout::FailedStep::Read,
                                                   .Needed = 898}));
  EXPECT_EQ(blocks, before);
  EXPECT_EQ(file.Bytes(), file.Original());
}

// 0 is an empty file, 353 ends just before group 0's first id byte at 354, 500 stops inside the
// block area, and 897 lacks only the last rack byte.
INSTANTIATE_TEST_SUITE_P(Sizes, ReadShortFile, ::testing::Values(0, 1, 353, 500, 897));

// Paths that are no load data file; both operations refuse them at once, without blocking.
struct Unusable {
  const char* Name;
  // Builds the path inside the test's own directory, or returns a fixed path that needs none.
  std::string (*Make)(const TempDir& dir);
  loadout::FailureCause Cause;
  // Zero for the NotRegular cases, since no error number is expected there.
  int Number;  // the system's error number, for cause System
};

std::string Missing(const TempDir& dir) { return dir.File("missing.wld"); }
std::string EmptyPath(const TempDir&) { return ""; }
std::string Directory(const TempDir& dir) { return dir.Path(); }
// If mkfifo fails, the empty path comes back, and the case then meets the empty path's ENOENT
// instead of NotRegular.
std::string Fifo(const TempDir& dir) {
  const std::string path = dir.File("fifo.wld");
  return ::mkfifo(path.c_str(), 0666) == 0 ? path : "";
}
// /dev/null exists and can be named like a file, but it is a device, so it must be refused as
// NotRegular.
std::string Device(const TempDir&) { return "/dev/null"; }

constexpr loadout::FailureCause System = loadout::FailureCause::System;
constexpr loadout::FailureCause NotRegular = loadout::FailureCause::NotRegular;

class UnusablePath : public ::testing::TestWithParam<Unusable> {};

TEST_P(UnusablePath, ReadFailsAndKeepsTheBlocks) {
  const TempDir dir;
  const std::string path = GetParam().Make(dir);
  const BlockSet before = RandomBlocks(8);
  BlockSet blocks = before;

  const FileResult result = loadout::ReadLoadout(path, blocks);

  EXPECT_EQ(result.Status, FileStatus::CannotOpen);
  EXPECT_EQ(result.Detail.Cause, GetParam().Cause);
  EXPECT_EQ(result.Detail.Number, GetParam().Number);
  EXPECT_EQ(blocks, before);
}

// The stat checks look for missing.wld in every case, not only the Missing one, and for a backup
// at path + ".bak", such as /dev/null.bak for the device case.
TEST_P(UnusablePath, SaveFailsAndCreatesNothing) {
  const TempDir dir;
  const std::string path = GetParam().Make(dir);

  const loadout::SaveResult result = loadout::SaveLoadout(path, RandomBlocks(8), RandomBlocks(8));

  EXPECT_EQ(result.Status, FileStatus::CannotOpen);
  EXPECT_EQ(result.Detail.Cause, GetParam().Cause);
  EXPECT_EQ(result.Detail.Number, GetParam().Number);
  EXPECT_EQ(result.File, loadout::FileNow::AsBefore);
  struct stat status {};
  EXPECT_NE(::stat(dir.File("missing.wld").c_str(), &status), 0) << "the file was created";
  EXPECT_NE(::stat((path + ".bak").c_str(), &status), 0) << "a backup was made";
}

// A missing file and the empty path both give ENOENT, a directory gives EISDIR, and the fifo and
// the device are refused as NotRegular with number 0; the lambda names each instance after its
// Name.
INSTANTIATE_TEST_SUITE_P(Paths, UnusablePath,
                         ::testing::Values(Unusable{"Missing", Missing, System, ENOENT},
                                           Unusable{"EmptyPath", EmptyPath, System, ENOENT},
                                           Unusable{"Directory", Directory, System, EISDIR},
                                           Unusable{"Fifo", Fifo, NotRegular, 0},
                                           Unusable{"Device", Device, NotRegular, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

class WriteFile : public ::testing::TestWithParam<std::size_t> {};

TEST_P(WriteFile, PutsTheBlocksInPlaceAndNothingElse) {
  // The file's blocks and the written blocks come from different seeds, so every block the write
  // leaves out would show.
  TempLoadFile file(GetParam(), RandomBlocks(1), 9);
  ASSERT_TRUE(file.Made());
  const BlockSet blocks = RandomBlocks(2);

  const FileResult result = testsupport::WriteLoadout(file.Path(), blocks);

  ASSERT_TRUE(result.Ok()) << testsupport::Described(result);
  for (int g = 0; g < loadout::GroupCount; ++g)
    EXPECT_EQ(file.BlockAt(g), blocks[g]) << "group " << g;
  EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
  // Files of 0, 400 or 897 bytes grow to 898, while files of 898 bytes or more keep their length,
  // so a write never shortens a file.
  EXPECT_EQ(file.Bytes().size(), std::max<std::size_t>(GetParam(), 898));
}

// Shorter files grow to 898 bytes; what lay beyond their end outside the blocks stays a hole.
// In each, byte 450 and every other gap between the blocks keep their bytes.
INSTANTIATE_TEST_SUITE_P(Sizes, WriteFile, ::testing::Values(0, 400, 897, 898, 1000, 2000));

TEST(ReadThenWrite, LeavesTheFileByteForByteIdentical) {
  // At 4096 bytes much data lies past the blocks. Saving the read blocks as both arguments must
  // leave every one of those bytes, and the blocks, exactly as they were.
  TempLoadFile file(4096, RandomBlocks(30), 31);
  ASSERT_TRUE(file.Made());
  const BlockSet blocks = ReadOrFail(file.Path());
  ASSERT_TRUE(loadout::SaveLoadout(file.Path(), blocks, blocks).Ok());
  EXPECT_EQ(file.Bytes(), file.Original());
}

// open returns the lowest-numbered free descriptor, so opening and closing at once yields the
// lowest free number; a descriptor leaked by the code under test would take that number and raise
// the next result.
int LowestFreeDescriptor() {
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ::close(fd);
  return fd;
}

// A good file, a short file, a directory and a device each go through both read and save. Results
// are dropped because only the descriptor count is checked.
TEST(LoadFile, LeavesNoDescriptorOpenOnAnyPath) {
  TempLoadFile good(1024);
  TempLoadFile tooShort(100);
  ASSERT_TRUE(good.Made() && tooShort.Made());
  const int lowest = LowestFreeDescriptor();
  BlockSet blocks{};
  for (const std::string& path :
       {good.Path(), tooShort.Path(), good.Directory(), std::string("/dev/null")}) {
    static_cast<void>(loadout::ReadLoadout(path, blocks));
    static_cast<void>(loadout::SaveLoadout(path, blocks, blocks));
    EXPECT_EQ(LowestFreeDescriptor(), lowest) << path;
  }
}

// What the first KiB says of a file of 898 bytes or more: text is refused for what it is, and
// anything else is taken as a load data file, as the simulator's file has no other mark.
struct SniffCase {
  const char* Name;
  // Padding to 1100 puts every file above 898 bytes and past the first 1024, so size never decides
  // the case.
  std::string Head;  // the file's first bytes; the rest up to 1100 bytes are spaces
  bool Text;
};

class FirstKibibyte : public ::testing::TestWithParam<SniffCase> {};

TEST_P(FirstKibibyte, DecidesWhetherTheFileIsRefusedAsText) {
  const TempDir dir;
  const std::string path = dir.File("README.md");
  std::string bytes = GetParam().Head;
  bytes.resize(1100, ' ');
  std::ofstream(path, std::ios::binary) << bytes;
  const BlockSet before = RandomBlocks(40);
  BlockSet read = before;
  BlockSet viewed = before;

  // Read and view must both reach the same decision for the same head.
  const FileResult results[2] = {loadout::ReadLoadout(path, read),
                                 loadout::ViewLoadout(path, viewed)};

  for (const FileResult& result : results) {
    if (GetParam().Text) {
      EXPECT_EQ(result.Status, FileStatus::NotLoadData);
      EXPECT_EQ(result.Detail.Path, path);
    } else {
      EXPECT_TRUE(result.Ok()) << testsupport::Described(result);
    }
  }
  // Blocks are compared only for refused text; on success they hold whatever the file's bytes
  // gave.
  if (GetParam().Text) {
    EXPECT_EQ(read, before);
    EXPECT_EQ(viewed, before);
  }
}

// CR, tab, newline and well-formed UTF-8 pass as text. A NUL, ESC or DEL inside the first 1024
// bytes makes the file load data, and so does a head of only blanks. The last case's NUL sits at
// offset 1024, just past the window, so that file is still refused as text.
INSTANTIATE_TEST_SUITE_P(
    Heads, FirstKibibyte,
    ::testing::Values(SniffCase{"Prose", "# Quorix\nSome words.\r\n\tIndented.\n", true},
                      SniffCase{"Loadout", "group 1\nslot 0 racks 3 04\n", true},
                      SniffCase{"Utf8", "caf\xc3\xa9 \xe2\x80\x94 text\n", true},
                      SniffCase{"OneNulByte", std::string("text\0more", 9), false},
                      SniffCase{"Escape", "colour \x1b[1m\n", false},
                      SniffCase{"Delete", "a\x7f", false},
                      SniffCase{"NothingButBlanks", " \n\t ", false},
                      SniffCase{"ControlByteAfterTheFirstKibibyte",
                                std::string(1024, 'x') + std::string(1, '\0'), true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
