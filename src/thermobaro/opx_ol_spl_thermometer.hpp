// Orthopyroxene-olivine thermometry from Ni partitioning (Berger & Vannier
// 1978; Povdin 1988) and, with a spinel, from the orthopyroxene-olivine-
// spinel equilibrium (Fujii 1976; Gasparik & Newton 1984; Witt-Eickschen &
// Seck 1991).
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

// Temperatures in °C as shown.
struct OpxOlSplThermometerResults {
  // Ni partitioning; all 0 without Ni in either mineral
  Single lnKdNiOpxOl, tBV78, tPov88Av, tPov88Min, tPov88Max;
  // Whether this run had a spinel with Al (the spinel rows)
  bool opxOlSpinelPart = false;
  // Spinel calibrations; all 0 without the spinel part
  Single lnKFu76, tFu76, lnKGN84, tGN84, lnKWES91, tWES91;
};

inline OpxOlSplThermometerResults opxOlSplThermometerResults;

inline Single& lnKdNiOpxOl = opxOlSplThermometerResults.lnKdNiOpxOl;
inline Single& tBV78 = opxOlSplThermometerResults.tBV78;
inline Single& tPov88Av = opxOlSplThermometerResults.tPov88Av;
inline Single& tPov88Min = opxOlSplThermometerResults.tPov88Min;
inline Single& tPov88Max = opxOlSplThermometerResults.tPov88Max;
inline bool& opxOlSpinelPart = opxOlSplThermometerResults.opxOlSpinelPart;
inline Single& lnKFu76 = opxOlSplThermometerResults.lnKFu76;
inline Single& tFu76 = opxOlSplThermometerResults.tFu76;
inline Single& lnKGN84 = opxOlSplThermometerResults.lnKGN84;
inline Single& tGN84 = opxOlSplThermometerResults.tGN84;
inline Single& lnKWES91 = opxOlSplThermometerResults.lnKWES91;
inline Single& tWES91 = opxOlSplThermometerResults.tWES91;

// The Ni temperatures, and the spinel part when spinelSupplied and splAl > 0.
void evaluateOpxOlSplThermometer();
const ResultPages& opxOlSplThermometerPages();
// Evaluates, then shows the page.
void opxOlSplThermometer();

}  // namespace korvane
