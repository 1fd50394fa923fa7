// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "loadout/Catalogue.h"

namespace {

// The weapon list as users know it, sixteen codes to a line, kept apart from the code under test
// so that a slip in either copy shows.
constexpr const char* ExpectedEntries = R"(
01 AIM-7; 02 AIM-9P; 03 SS-45; 04 AGM-65B; 05 MK-82; 06 MK-84; 07 AA-10B; 08 AA-10C; 09 AIM-54; 0A AA-11; 0B AA-7R; 0C AIM-9M; 0D AIM-9R; 0E AGM-114; 0F AGM-119
10 AGM-122; 11 AGM-45; 12 AGM-65A; 13 AGM-65D; 14 AGM-65G; 15 AGM-78; 16 AGM-84; 17 AGM-88; 18 AS-10; 19 AS-14; 1A AS-7; 1B AS-9; 1C 120mm HE; 1D 370 Gal Tank; 1E AS-4; 1F AS-6
20 Hawk; 21 Patriot; 22 Rapier; 23 SA-12; 24 SA-13; 25 SA-2; 26 SA-4; 27 SA-6; 28 SA-7; 29 SA-8; 2A stinger; 2B minuteman; 2C MLRS; 2D Peacekeeper; 2E SS1; 2F SS18
30 SS21; 31 SS24; 32 AA-12; 33 AA-2; 34 AA-2-2; 35 AA-7; 36 AA-8; 37 AA-9; 38 AIM-120; 39 120mm AP; 3A 120mm HEAT; 3B Fire team; 3C 20mm cannon; 3D 30mm cannon; 3E GAU8; 3F Hellfire
40 GBU-10A/B; 41 BLU-107/B; 42 AS-11; 43 100 Gal Tank; 44 GBU-12B/B; 45 CBU-58A/B; 46 ALQ-131; 47 LAU-3/A; 48 300 Gal Tank; 49 600 Gal Tank; 4A GBU-24/B; 4B BSU-49; 4C BSU-50; 4D BLU-27; 4E CBU-89/B; 4F CBU-87 CEM
50 MK-20; 51 CBU-52B/B; 52 BLU-109/B; 53 Rifle; 54 Low Alt Camera; 55 Vikhr; 56 7.62mm Minigun; 57 105mm Gun; 58 BOFORS 40mm; 59 GAU12U; 5A 500 Gal Tank; 5B AT-6; 5C AT-2; 5D UB-32-57; 5E UB-19-57; 5F 12.7mm
60 AA-1; 61 Gsh-23; 62 105mm AP; 63 MK-46; 64 Depthcharge; 65 PTK-250; 66 AS-12; 67 AS-15; 68 AA-3; 69 20mm AAA HE; 6A 155mm AAA; 6B 105mm HE; 6C Nike Hercules; 6D M5 RIFLE; 6E M16 RIFLE; 6F M60 RIFLE
70 SCUD; 71 FROG7; 72 160mm MORTAR; 73 115mm AP; 74 SA-3; 75 SA-5; 76 AT-3; 77 7.62 PKT; 78 73mm GUN; 79 AT-5; 7A SA-9; 7B SA-15; 7C 240mm ROCKET; 7D MINE SWEEP BLAD; 7E TOW M-1046; 7F ADATS
80 HYDRA; 81 60mm MORTAR; 82 40mm GRENADIER; 83 CHAPARRAL; 84 SA-19; 85 152mm Artillery; 86 SA-14; 87 HN-5A SAM; 88 M-47 DRAGON; 89 RPG-7VAT RKTLNC; 8A M46 130mm; 8B M1937 MORTAR; 8C M252 Mortar; 8D MK-15 PHALANX; 8E RIM-7; 8F SA-N-5
90 SS-N-2 STYX; 91 MK-26 N-SAM; 92 Weapon Rack; 93 MK45 127mm; 94 MK-32 Torpedo; 95 76mm MK 32 MOUNT; 96 ASROC MK46; 97 122mm AP ROCKET; 98 122mm HE ROCKET; 99 115mm HE; 9A 125mm AP; 9B 125mm HE; 9C 135mm AP; 9D 135mm HE; 9E 155mm; 9F 122mm
A0 30mm AAA HE; A1 203mm; A2 25mm; A3 2.75in FFAR; A4 LANTIRN NAV Pod; A5 GBU-15; A6 Gpu-5; A7 FAB-250 LDGP; A8 FAB-250 HDGP; A9 GBU-28/B; AA FAB-250 LGB; AB FAB-1000 LDGP; AC FAB-1000 HDGP; AD FAB-1000 LGB; AE LANTRIN Targ Pod; AF AGM-130
B0 AT-4; B1 RPK-180; B2 RPK-500; B3 AA-8R; B4 300 Gal Tank; B5 57mm ROCKET; B6 Disruptor; B7 Tri-Rack; B8 30mm Tail Gun; B9 Weapon Rack; BA Six Rack; BB Quad Rack; BC 240mm; BD 57mm HE AAA; BE Weapon Rack; BF Weapon Rack
C0 Weapon Rack; C1 ROCKET; C2 AA-10A; C3 AK-47; C4 Weapon Rack; C5 Weapon Rack; C6 Weapon Rack; C7 Weapon Rack; C8 Lau3A; C9 Bi Lau3A; CA Tri Lau3A; CB [blank... nothing?]
)";

// A code as it appears in the table, as two hex digits, and the rest of that item as the name.
struct Entry {
  std::string Code;
  std::string Name;
};

std::vector<Entry> ParseEntries() {
  std::vector<Entry> entries;
  std::istringstream lines(ExpectedEntries);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream items(line);
    std::string item;
    // Items are separated by semicolons within a line; an item made only of spaces is skipped.
    while (std::getline(items, item, ';')) {
      const std::size_t start = item.find_first_not_of(' ');
      if (start == std::string::npos) continue;
      // The code runs up to the first space after the leading spaces, and the name is everything
      // after that space, inner spaces included: " 1C 120mm HE" gives code "1C" and name "120mm
      // HE", and the last item's bracketed text is taken whole.
      const std::size_t space = item.find(' ', start);
      entries.push_back({item.substr(start, space - start), item.substr(space + 1)});
    }
  }
  return entries;
}

TEST(Catalogue, EveryEntryTextIsCodeFiveSpacesAndName) {
  const std::vector<Entry> entries = ParseEntries();
  // The table must hold exactly as many entries as the catalogue, so a line lost or doubled in
  // either copy fails here.
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(loadout::WeaponCount));
  for (int index = 0; index < loadout::WeaponCount; ++index) {
    const Entry& expected = entries[static_cast<std::size_t>(index)];
    SCOPED_TRACE("index " + std::to_string(index));
    // Checks the table itself: the entry at index 0 must have code "01", the one at index 9 "0A",
    // so an entry out of place is reported as a slip in the table.
    EXPECT_EQ(std::stoi(expected.Code, nullptr, 16), index + 1)
        << "the expected table is out of order";
    // WeaponCode takes the id, one above the index, while WeaponName and WeaponText take the index
    // itself.
    EXPECT_EQ(loadout::WeaponCode(index + 1), expected.Code);
    EXPECT_EQ(loadout::WeaponName(index), expected.Name);
    // Exactly five spaces separate code and name, e.g. "05     MK-82".
    EXPECT_EQ(loadout::WeaponText(index), expected.Code + "     " + expected.Name);
  }
}

TEST(Catalogue, IndexesOutsideTheListGiveNoText) {
  // One below the first index, one past the last, and one far beyond: all must give empty text.
  for (const int index : {-1, loadout::WeaponCount, 1000}) {
    EXPECT_EQ(loadout::WeaponName(index), "") << index;
    EXPECT_EQ(loadout::WeaponText(index), "") << index;
  }
}

TEST(Catalogue, OnlyIdsOneToTwoHundredThreeAreEntries) {
  EXPECT_FALSE(loadout::IsCatalogueId(-2));
  EXPECT_FALSE(loadout::IsCatalogueId(0));
  EXPECT_TRUE(loadout::IsCatalogueId(1));
  // The last code in the table, CB, is 203, so ids 1 to 203 inclusive are entries, and 0, negative
  // ids and 204 are not.
  EXPECT_TRUE(loadout::IsCatalogueId(203));
  EXPECT_FALSE(loadout::IsCatalogueId(204));
}

}  // namespace
