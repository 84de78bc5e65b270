// Clinopyroxene-olivine Fe-Mg exchange thermometry after Powell & Powell
// (1974) and, with a spinel, the clinopyroxene-olivine-spinel equilibrium
// of Herzberg & Chapman (1976).
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Temperatures in °C as shown.
struct CpxOlSplThermometerResults {
  // Powell & Powell (1974)
  Single lnKdCpxOl, tPP74;
  // Herzberg & Chapman (1976) at 12 and 16 kbar; 0 without the spinel part
  Single lnKHC76, tHC76At12, tHC76At16;
};

struct CpxOlSplThermometerParts {
  // Whether this run had a spinel with Al (the Herzberg & Chapman rows)
  bool cpxOlSpinelPart = false;
};

// The exchange temperature, and the spinel part when spinelSupplied and splAl > 0.
void evaluateCpxOlSplThermometer(Evaluation& e);
const ResultPages& cpxOlSplThermometerPages();

}  // namespace korvane
