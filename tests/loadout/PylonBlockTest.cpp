// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "loadout/PylonBlock.h"

namespace {

using loadout::BlockBytes;
using loadout::TPylonBlock;

// One slot's id as the file spells it (low byte first) and as the program holds it.
struct IdBytes {
  // The low byte, the high byte, and the signed id they make together.
  std::uint8_t Low;
  std::uint8_t High;
  std::int16_t Id;
};

class BlockIdBytes : public ::testing::TestWithParam<IdBytes> {};

// Slots 0, 17 and 31 cover the first, a middle and the last slot. Slot s keeps its id in bytes 2s
// and 2s+1, so slot 17 uses bytes 34 and 35.
TEST_P(BlockIdBytes, DecodeAndEncodeLittleEndianSigned) {
  const IdBytes c = GetParam();
  for (const std::size_t slot : {std::size_t{0}, std::size_t{17}, std::size_t{31}}) {
    BlockBytes bytes{};
    bytes[2 * slot] = c.Low;
    bytes[2 * slot + 1] = c.High;
    const TPylonBlock block = loadout::DecodeBlock(bytes);
    TPylonBlock expected;
    expected.WeaponId[slot] = c.Id;
    // Decoding must set only that slot's id and leave every other field at its default, and
    // encoding must give back the same bytes.
    EXPECT_EQ(block, expected) << "slot " << slot;
    EXPECT_EQ(loadout::EncodeBlock(expected), bytes) << "slot " << slot;
  }
}

// 0xFE 0xFF gives -2 and 0x00 0x80 gives -32768, so the high byte carries the sign as in two's
// complement.
INSTANTIATE_TEST_SUITE_P(Ids, BlockIdBytes,
                         ::testing::Values(IdBytes{0x01, 0x00, 1}, IdBytes{0xCB, 0x00, 203},
                                           IdBytes{0x00, 0x01, 256}, IdBytes{0xFE, 0xFF, -2},
                                           IdBytes{0xFF, 0xFF, -1}, IdBytes{0xFF, 0x7F, 32767},
                                           IdBytes{0x00, 0x80, -32768}));

TEST(PylonBlock, RacksFollowTheIdsOneBytePerSlot) {
  BlockBytes bytes{};
  // The rack counts follow the 32 two-byte ids, one byte per slot, so slot 0's count is at byte
  // 64, slot 9's at 73 and slot 31's at 95.
  bytes[64] = 3;
  bytes[64 + 9] = 1;
  bytes[95] = 0xFF;
  const TPylonBlock block = loadout::DecodeBlock(bytes);
  EXPECT_EQ(block.Racks[0], 3);
  EXPECT_EQ(block.Racks[9], 1);
  EXPECT_EQ(block.Racks[31], 255);
  // Rack bytes alone leave every id at zero.
  EXPECT_EQ(block.WeaponId, (std::array<std::int16_t, loadout::SlotCount>{}));
  EXPECT_EQ(loadout::EncodeBlock(block), bytes);
}

TEST(PylonBlock, EveryByteSurvivesDecodeThenEncode) {
  BlockBytes bytes{};
  // i * 37 + 11, cut to 8 bits, puts varied values, many with the high bit set, into every byte,
  // ids and racks alike.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
  EXPECT_EQ(loadout::EncodeBlock(loadout::DecodeBlock(bytes)), bytes);
}

}  // namespace
