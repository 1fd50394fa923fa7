// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/Catalogue.h"

#include <array>
#include <cstdio>

namespace loadout {
namespace {

// Names as the simulator spells them, in id order; the comment is each entry's code.
constexpr std::array<std::string_view, WeaponCount> Names{
    "AIM-7",                // 01
    "AIM-9P",               // 02
    "SS-45",                // 03
    "AGM-65B",              // 04
    "MK-82",                // 05
    "MK-84",                // 06
    "AA-10B",               // 07
    "AA-10C",               // 08
    "AIM-54",               // 09
    "AA-11",                // 0A
    "AA-7R",                // 0B
    "AIM-9M",               // 0C
    "AIM-9R",               // 0D
    "AGM-114",              // 0E
    "AGM-119",              // 0F
    "AGM-122",              // 10
    "AGM-45",               // 11
    "AGM-65A",              // 12
    "AGM-65D",              // 13
    "AGM-65G",              // 14
    "AGM-78",               // 15
    "AGM-84",               // 16
    "AGM-88",               // 17
    "AS-10",                // 18
    "AS-14",                // 19
    "AS-7",                 // 1A
    "AS-9",                 // 1B
    "120mm HE",             // 1C
    "370 Gal Tank",         // 1D
    "AS-4",                 // 1E
    "AS-6",                 // 1F
    "Hawk",                 // 20
    "Patriot",              // 21
    "Rapier",               // 22
    "SA-12",                // 23
    "SA-13",                // 24
    "SA-2",                 // 25
    "SA-4",                 // 26
    "SA-6",                 // 27
    "SA-7",                 // 28
    "SA-8",                 // 29
    "stinger",              // 2A
    "minuteman",            // 2B
    "MLRS",                 // 2C
    "Peacekeeper",          // 2D
    "SS1",                  // 2E
    "SS18",                 // 2F
    "SS21",                 // 30
    "SS24",                 // 31
    "AA-12",                // 32
    "AA-2",                 // 33
    "AA-2-2",               // 34
    "AA-7",                 // 35
    "AA-8",                 // 36
    "AA-9",                 // 37
    "AIM-120",              // 38
    "120mm AP",             // 39
    "120mm HEAT",           // 3A
    "Fire team",            // 3B
    "20mm cannon",          // 3C
    "30mm cannon",          // 3D
    "GAU8",                 // 3E
    "Hellfire",             // 3F
    "GBU-10A/B",            // 40
    "BLU-107/B",            // 41
    "AS-11",                // 42
    "100 Gal Tank",         // 43
    "GBU-12B/B",            // 44
    "CBU-58A/B",            // 45
    "ALQ-131",              // 46
    "LAU-3/A",              // 47
    "300 Gal Tank",         // 48
    "600 Gal Tank",         // 49
    "GBU-24/B",             // 4A
    "BSU-49",               // 4B
    "BSU-50",               // 4C
    "BLU-27",               // 4D
    "CBU-89/B",             // 4E
    "CBU-87 CEM",           // 4F
    "MK-20",                // 50
    "CBU-52B/B",            // 51
    "BLU-109/B",            // 52
    "Rifle",                // 53
    "Low Alt Camera",       // 54
    "Vikhr",                // 55
    "7.62mm Minigun",       // 56
    "105mm Gun",            // 57
    "BOFORS 40mm",          // 58
    "GAU12U",               // 59
    "500 Gal Tank",         // 5A
    "AT-6",                 // 5B
    "AT-2",                 // 5C
    "UB-32-57",             // 5D
    "UB-19-57",             // 5E
    "12.7mm",               // 5F
    "AA-1",                 // 60
    "Gsh-23",               // 61
    "105mm AP",             // 62
    "MK-46",                // 63
    "Depthcharge",          // 64
    "PTK-250",              // 65
    "AS-12",                // 66
    "AS-15",                // 67
    "AA-3",                 // 68
    "20mm AAA HE",          // 69
    "155mm AAA",            // 6A
    "105mm HE",             // 6B
    "Nike Hercules",        // 6C
    "M5 RIFLE",             // 6D
    "M16 RIFLE",            // 6E
    "M60 RIFLE",            // 6F
    "SCUD",                 // 70
    "FROG7",                // 71
    "160mm MORTAR",         // 72
    "115mm AP",             // 73
    "SA-3",                 // 74
    "SA-5",                 // 75
    "AT-3",                 // 76
    "7.62 PKT",             // 77
    "73mm GUN",             // 78
    "AT-5",                 // 79
    "SA-9",                 // 7A
    "SA-15",                // 7B
    "240mm ROCKET",         // 7C
    "MINE SWEEP BLAD",      // 7D
    "TOW M-1046",           // 7E
    "ADATS",                // 7F
    "HYDRA",                // 80
    "60mm MORTAR",          // 81
    "40mm GRENADIER",       // 82
    "CHAPARRAL",            // 83
    "SA-19",                // 84
    "152mm Artillery",      // 85
    "SA-14",                // 86
    "HN-5A SAM",            // 87
    "M-47 DRAGON",          // 88
    "RPG-7VAT RKTLNC",      // 89
    "M46 130mm",            // 8A
    "M1937 MORTAR",         // 8B
    "M252 Mortar",          // 8C
    "MK-15 PHALANX",        // 8D
    "RIM-7",                // 8E
    "SA-N-5",               // 8F
    "SS-N-2 STYX",          // 90
    "MK-26 N-SAM",          // 91
    "Weapon Rack",          // 92
    "MK45 127mm",           // 93
    "MK-32 Torpedo",        // 94
    "76mm MK 32 MOUNT",     // 95
    "ASROC MK46",           // 96
    "122mm AP ROCKET",      // 97
    "122mm HE ROCKET",      // 98
    "115mm HE",             // 99
    "125mm AP",             // 9A
    "125mm HE",             // 9B
    "135mm AP",             // 9C
    "135mm HE",             // 9D
    "155mm",                // 9E
    "122mm",                // 9F
    "30mm AAA HE",          // A0
    "203mm",                // A1
    "25mm",                 // A2
    "2.75in FFAR",          // A3
    "LANTIRN NAV Pod",      // A4
    "GBU-15",               // A5
    "Gpu-5",                // A6
    "FAB-250 LDGP",         // A7
    "FAB-250 HDGP",         // A8
    "GBU-28/B",             // A9
    "FAB-250 LGB",          // AA
    "FAB-1000 LDGP",        // AB
    "FAB-1000 HDGP",        // AC
    "FAB-1000 LGB",         // AD
    "LANTRIN Targ Pod",     // AE
    "AGM-130",              // AF
    "AT-4",                 // B0
    "RPK-180",              // B1
    "RPK-500",              // B2
    "AA-8R",                // B3
    "300 Gal Tank",         // B4
    "57mm ROCKET",          // B5
    "Disruptor",            // B6
    "Tri-Rack",             // B7
    "30mm Tail Gun",        // B8
    "Weapon Rack",          // B9
    "Six Rack",             // BA
    "Quad Rack",            // BB
    "240mm",                // BC
    "57mm HE AAA",          // BD
    "Weapon Rack",          // BE
    "Weapon Rack",          // BF
    "Weapon Rack",          // C0
    "ROCKET",               // C1
    "AA-10A",               // C2
    "AK-47",                // C3
    "Weapon Rack",          // C4
    "Weapon Rack",          // C5
    "Weapon Rack",          // C6
    "Weapon Rack",          // C7
    "Lau3A",                // C8
    "Bi Lau3A",             // C9
    "Tri Lau3A",            // CA
    "[blank... nothing?]",  // CB
};

// This is an index into Names, 0 to WeaponCount - 1, not a weapon id; ids run one higher, which
// IsCatalogueId checks. Every lookup into Names goes through this test, so no index outside the
// array's 203 entries reaches it.
constexpr bool IsCatalogueIndex(int index) { return index >= 0 && index < WeaponCount; }

}  // namespace

// The id goes straight into the format with no range check. Ids 1 to 255 give two digits with a
// leading zero, for example 10 gives "0A" and 203 gives "CB". Larger ids give more digits, for
// example 256 gives "100".
std::string WeaponCode(int id) {
  char digits[16];
  // The id is converted to unsigned before printing, so a negative id prints as its wrapped value.
  // For a 32-bit unsigned that is at most eight digits, which the 16-byte buffer holds with its
  // terminator.
  std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(id));
  return digits;
}

// The lookup takes the entry index, not the weapon id. For example, index 0 is the entry for id 1.
std::string_view WeaponName(int index) {
  // An out-of-range index gives an empty view rather than an error. For example, WeaponName(203)
  // is empty, because the entries end at index 202. The view points into the constant table, so it
  // stays valid for the whole run.
  return IsCatalogueIndex(index) ? Names[static_cast<std::size_t>(index)] : std::string_view{};
}

// The code shown is the index's id, one higher, while the name is taken at the index itself. For
// example, index 9 gives WeaponCode(10), which is "0A", then five spaces, then entry 9's name.
std::string WeaponText(int index) {
  // The range is checked before WeaponCode is called, so from here WeaponCode only ever sees ids 1
  // to 203 and always prints exactly two digits.
  if (!IsCatalogueIndex(index)) return {};
  return WeaponCode(index + 1) + "     " + std::string(WeaponName(index));
}

}  // namespace loadout
