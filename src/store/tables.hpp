// The ten mineral tables of named point analyses (ions per formula unit).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/minerals/minerals.hpp"

namespace korvane {

inline constexpr int slotCount = 21;  // slot 0 is the new-sample slot

struct PointAnalysis {
  std::string name;                         // code page 437 bytes, as typed or read
  std::array<float, maxElements> values{};  // the first elementCount are used
};

struct MineralTable {
  std::array<PointAnalysis, slotCount> slots;
};

// The ten tables, in canonical order.
struct TableSet {
  std::array<MineralTable, mineralCount> tables;
  MineralTable& operator[](MineralCode code) { return tables[canonicalIndex(code)]; }
  const MineralTable& operator[](MineralCode code) const { return tables[canonicalIndex(code)]; }
};

inline TableSet tableSet;

// Gives slot 0 of every table its "NEW_Sample_" name and zero values.
void nameNewSampleSlots();

const PointAnalysis& readSlot(MineralCode code, int slot);
// Replaces slot 1..20 of a table (only the editor does this).
void writeSlot(MineralCode code, int slot, const PointAnalysis& analysis);
MineralTable copyTable(MineralCode code);

}  // namespace korvane
