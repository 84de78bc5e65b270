// The oxides of a microprobe analysis: one table of formula weights, and
// the step every structural formula starts with, from oxide weight per cent
// to cations on an oxygen basis.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace korvane {

// F and Cl are analysed as elements; they take no oxygen.
enum class Oxide {
  SiO2,
  TiO2,
  Al2O3,
  Cr2O3,
  Fe2O3,
  FeO,
  MnO,
  MgO,
  CaO,
  Na2O,
  K2O,
  NiO,
  ZnO,
  F,
  Cl
};

inline constexpr std::size_t oxideCount = 15;

struct OxideInfo {
  const char* name;      // "Al2O3"
  const char* cation;    // "Al"
  double formulaWeight;  // g/mol
  int cations;           // cations per formula of the oxide
  int oxygens;           // oxygens per formula of the oxide
};

const OxideInfo& oxideInfo(Oxide oxide);
std::optional<Oxide> oxideNamed(std::string_view name);

// Weight per cent of each oxide (0 when not analysed), indexed by Oxide.
using OxideAnalysis = std::array<double, oxideCount>;
// Cations (or F, Cl atoms) of each oxide's element, indexed by Oxide.
using CationAmounts = std::array<double, oxideCount>;

inline double& at(std::array<double, oxideCount>& a, Oxide oxide) {
  return a[static_cast<std::size_t>(oxide)];
}
inline double at(const std::array<double, oxideCount>& a, Oxide oxide) {
  return a[static_cast<std::size_t>(oxide)];
}

// Moles of cations per 100 g of analysis, and the moles of oxygen they carry.
struct CationMoles {
  CationAmounts cations{};
  double oxygen = 0;
};
CationMoles cationMoles(const OxideAnalysis& wt);

// Cations per formula unit on a basis of `oxygens` (anhydrous, iron as the
// analysis gives it); all zero when the analysis carries no oxygen.
CationAmounts cationsOnOxygenBasis(const OxideAnalysis& wt, double oxygens);

// The analysis total in weight per cent.
double analysisTotal(const OxideAnalysis& wt);

}  // namespace korvane
