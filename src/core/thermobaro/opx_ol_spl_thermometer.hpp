// Orthopyroxene-olivine thermometry from Ni partitioning (Berger & Vannier
// 1978; Povdin 1988) and, with a spinel, from the orthopyroxene-olivine-
// spinel equilibrium (Fujii 1976; Gasparik & Newton 1984; Witt-Eickschen &
// Seck 1991).
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Temperatures in °C as shown.
struct OpxOlSplThermometerResults {
  // Ni partitioning; all 0 without Ni in either mineral
  Single lnKdNiOpxOl, tBV78, tPov88Av, tPov88Min, tPov88Max;
  // Spinel calibrations; all 0 without the spinel part
  Single lnKFu76, tFu76, lnKGN84, tGN84, lnKWES91, tWES91;
};

struct OpxOlSplThermometerParts {
  // Whether this run had a spinel with Al (the spinel rows)
  bool opxOlSpinelPart = false;
};

// The Ni temperatures, and the spinel part when spinelSupplied and splAl > 0.
void evaluateOpxOlSplThermometer(Evaluation& e);
const ResultPages& opxOlSplThermometerPages();

}  // namespace korvane
