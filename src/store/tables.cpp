/*
 * Reads, writes and copies slots of the shared tableSet, with slot 0 reset separately from the
 * editable slots.
 */
#include "store/tables.hpp"

#include <string>

namespace korvane {

void nameNewSampleSlots() {
  for (MineralCode code : canonicalOrder) {
    PointAnalysis& slot0 = tableSet[code].slots[0];
    slot0.name = std::string("NEW_Sample_") + mineralInfo(code).code;
    slot0.values.fill(0.0f);
  }
}

const PointAnalysis& readSlot(MineralCode code, int slot) {
  return tableSet[code].slots.at(static_cast<std::size_t>(slot));
}

void writeSlot(MineralCode code, int slot, const PointAnalysis& analysis) {
  // Slot 0 and out-of-range numbers are silently ignored here, whereas readSlot accepts slot 0 and
  // throws on a bad number.
  if (slot < 1 || slot >= slotCount) {
    return;
  }
  tableSet[code].slots[static_cast<std::size_t>(slot)] = analysis;
}

MineralTable copyTable(MineralCode code) {
  return tableSet[code];
}

}  // namespace korvane
