// The orthopyroxene-olivine(-spinel) thermometer's reference assemblage,
// shared by its calibration and page tests.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/numbers/real.hpp"
#include "support/assemblages.hpp"

namespace korvane::testing {

// The spinel lherzolite typed at 15 kbar with orthopyroxene Si 1.85, Al 0.28,
// Cr 0.012, Ti 0.004, Ni 0.002, Fe2+ 0.16, Fe3+ 0.02, Mg 1.66, Mn 0.003,
// Ca 0.04, Na 0.01 (pyroxene model run at the default 600 °C and 5 kbar;
// single precision).
inline void setSpinelLherzoliteWithOrthopyroxene(Evaluation& e) {
  e.pxNi = Real(0.002);
  e.pxMg = Real(1.66);
  e.pxTi = Real(0.004);
  e.pxCr = Real(0.012);
  e.pxNa = Real(0.01);
  e.pxAl = Real(0.1300000250339508);
  e.pxFe3 = Real(0.02);
  e.xAlM1 = Real(0.1300000250339508);
  e.xMgM1 = Real(0.7606813311576843);
  e.aEn = Real(0.6584166884422302);
  e.aMgTs = Real(0.11252305656671524);
  e.lnGamEnCT = Real(-0.003594290232285857);
  e.lnGamMgTsCT = Real(-0.14534087479114532);
  setSpinelLherzoliteAt15Kbar(e);
  e.opxPointName = "OPX-L1";
}

}  // namespace korvane::testing
