// The typed input of a calculation: one analysis per mineral of the
// calculation, in its order, and the conditions it takes.
#pragma once

#include <array>
#include <string>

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
};

inline constexpr int maxMineralsPerCalculation = 4;

struct MethodInput {
  std::array<MineralAnalysis, maxMineralsPerCalculation> analyses{};
  Single temperature;  // °C
  Single pressure;     // kbar
  Single chl;          // chlorite activity
};

}  // namespace korvane
