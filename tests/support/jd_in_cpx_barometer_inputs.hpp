// The jadeite-in-clinopyroxene barometer's reference omphacite, shared by
// its calibration and page tests.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/numbers/real.hpp"

namespace korvane::testing {

// Eclogite omphacite Si 1.990, Al 0.460, Ti 0.005, Fe2+ 0.100, Fe3+ 0.050,
// Mg 0.420, Mn 0.002, Ca 0.500, Na 0.480: 0.45 Al on M1 and the Holland
// (1979, 1983) jadeite activity at 600 °C, as the pyroxene model leaves
// them (a typed 0 °C has become 600 °C there too).
inline void setOmphaciteAt600(Evaluation& e) {
  e.tempC = Real(600);
  e.tempK = Real(873.15);
  e.gasR = Real(0);
  e.xAlM1 = Real(0.45);
  e.aJdH = Real(0.55048);
  e.cpxPointName = "OMP-2";
}

}  // namespace korvane::testing
