/*
 * Builds control names from pylon numbers: pylon 2 at position 3 gives "Pylon23", and its label is
 * "Label2".
 */
#include "loadout/PylonGroups.h"

namespace loadout {

std::string RackBoxName(int pylon, int position) {
  return "Pylon" + std::to_string(pylon) + std::to_string(position);
}

std::string PylonLabelName(int pylon) { return "Label" + std::to_string(pylon); }

}  // namespace loadout
