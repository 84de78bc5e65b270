// The garnet-orthopyroxene barometer's reference assemblage, shared by its
// calibration and page tests.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/numbers/real.hpp"
#include "support/assemblages.hpp"

namespace korvane::testing {

// Garnet lherzolite at 1150 °C: garnet Fe2+ 0.42, Mg 2.05, Mn 0.015,
// Ca 0.45, Al vi 1.86, Cr 0.13 with the garnet lherzolite orthopyroxene.
inline void setGarnetLherzolite(Evaluation& e) {
  setGarnetLherzoliteOrthopyroxene(e);
  e.grtAlVI = Real(1.86);
  e.grtCr = Real(0.13);
  e.xAlm = Real(0.143101);
  e.xGrs = Real(0.153322);
  e.tempC = Real(1150);
  e.tempK = Real(1423.15);
  e.gasR = Real(8.3143);
  e.grtPointName = "GT-1";
  e.opxPointName = "OX-3";
}

}  // namespace korvane::testing
