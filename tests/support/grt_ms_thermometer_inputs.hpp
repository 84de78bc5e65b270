// The garnet-muscovite thermometer's reference assemblage, shared by its
// calibration and page tests.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/numbers/real.hpp"

namespace korvane::testing {

// Metapelite at 8 kbar: garnet Fe2+ 2.2, Mg 0.3, Mn 0.2, Ca 0.3 and phengite
// Si 3.15, Al 1.95, Fe2+ 0.08, Mg 0.07, Mn 0.002, as the garnet model and the
// muscovite sites leave them.
inline void setMetapeliteAt8Kbar(Evaluation& e) {
  e.grtFe2 = Real(2.2);
  e.grtMg = Real(0.3);
  e.grtFeMg = Real(2.5);
  e.xAlm = Real(0.7333333492279053);
  e.xPrp = Real(0.10000000149011612);
  e.xGrs = Real(0.10000000149011612);
  e.xSps = Real(0.06666667014360428);
  e.grtW = Real(2224);
  e.msFe2 = Real(0.08);
  e.msMg = Real(0.07);
  e.msFeMg = Real(0.15000000596046448);
  e.xMgMs = Real(0.055910538882017136);
  e.xFeMs = Real(0.0638977587223053);
  e.msMgNumber = Real(46.666664123535156);
  e.pressKbar = Real(8);
  e.gasR = Real(8.3143);
  e.grtPointName = "GRT-P5";
  e.msPointName = "PHG-9";
}

}  // namespace korvane::testing
