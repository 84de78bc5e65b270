// The ten mineral tables of named point analyses (ions per formula unit).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// Canonical order, used wherever the tables are walked as a whole.
enum class MineralCode { AMP, CPX, OPX, GRT, OL, PL, SPL, ILM, EP, MS };

inline constexpr int mineralCount = 10;
inline constexpr int slotCount = 21;  // slot 0 is the new-sample slot
inline constexpr int maxElements = 11;

inline constexpr std::array<MineralCode, mineralCount> canonicalOrder = {
    MineralCode::AMP, MineralCode::CPX, MineralCode::OPX, MineralCode::GRT, MineralCode::OL,
    MineralCode::PL,  MineralCode::SPL, MineralCode::ILM, MineralCode::EP,  MineralCode::MS};

struct MineralInfo {
  const char* code;       // "AMP"
  const char* name;       // "Amphibole"
  const char* formTitle;  // "AMPHIBOLE analysis (ions p.f.u.)"
  int elementCount;
  std::array<const char*, maxElements> elements;  // "Si", "Fe (2)", "Al vi", ...
};

const MineralInfo& mineralInfo(MineralCode code);
int elementCount(MineralCode code);
// Index 0..9 in canonical order.
int canonicalIndex(MineralCode code);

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
