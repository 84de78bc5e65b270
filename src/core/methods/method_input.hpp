// The typed input of a calculation: one analysis per mineral of the
// calculation, in its order, and the conditions it takes.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/formula/oxides.hpp"
#include "core/minerals/minerals.hpp"
#include "core/numbers/real.hpp"

namespace korvane {

// A mineral's values (ions per formula unit, stored in single precision as
// the program stores every working value) in the order of its form, and the
// name of the analysed point as the library holds it (bytes).
struct MineralAnalysis {
  MineralCode mineral = MineralCode::AMP;
  std::array<Single, maxElements> values{};
  std::string name;
  // The oxide analysis the values were recalculated from, when the mineral
  // was given as oxides: the calibrations beyond the screens take their
  // cations from it with their own normalisations.
  std::optional<OxideAnalysis> oxides;
};

inline constexpr int maxMineralsPerCalculation = 4;

// The conditions an input gives. The screens' calculations always have
// theirs; a calculation of the command line alone takes each one or not.
struct GivenConditions {
  bool temperature = false;
  bool pressure = false;
  bool h2oMelt = false;
};

struct MethodInput {
  std::array<MineralAnalysis, maxMineralsPerCalculation> analyses{};
  Single temperature;  // °C
  Single pressure;     // kbar
  Single chl;          // chlorite activity
  Single h2oMelt;      // H2O of the melt, wt%
  GivenConditions given;
};

}  // namespace korvane
