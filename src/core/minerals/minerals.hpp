// The ten minerals of the program: their codes in canonical order, names,
// form titles and the elements of each analysis in the form's order.
#pragma once

#include <array>

namespace korvane {

// Canonical order, used wherever the minerals are walked as a whole.
enum class MineralCode { AMP, CPX, OPX, GRT, OL, PL, SPL, ILM, EP, MS };

inline constexpr int mineralCount = 10;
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

}  // namespace korvane
