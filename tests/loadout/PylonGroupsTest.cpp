// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "loadout/PylonGroups.h"

namespace {

// Each pylon, its group and its partner across the aircraft.
struct PylonCase {
  // The pylon, its group, and its partner, where 0 means it has none.
  int Pylon;
  int Group;
  int Partner;
};

class PylonOfGroup : public ::testing::TestWithParam<PylonCase> {};

// The partner is 10 minus the pylon for pylons 1 to 9, except pylon 5, which gets 0. The group is
// the smaller of the pylon and its mirror, minus one, so pylon 7 is in group 2.
TEST_P(PylonOfGroup, GroupAndPartner) {
  const PylonCase c = GetParam();
  EXPECT_EQ(loadout::PartnerPylon(c.Pylon), c.Partner);
  const loadout::PylonGroup& group = loadout::PylonGroups[static_cast<std::size_t>(c.Group)];
  EXPECT_TRUE(group.LeftPylon == c.Pylon || group.RightPylon == c.Pylon);
}

// All nine pylons, with pylon 5 as the only one in group 4.
INSTANTIATE_TEST_SUITE_P(AllPylons, PylonOfGroup,
                         ::testing::Values(PylonCase{1, 0, 9}, PylonCase{2, 1, 8},
                                           PylonCase{3, 2, 7}, PylonCase{4, 3, 6},
                                           PylonCase{5, 4, 0}, PylonCase{6, 3, 4},
                                           PylonCase{7, 2, 3}, PylonCase{8, 1, 2},
                                           PylonCase{9, 0, 1}));

}  // namespace
