// The pyroxene pair that the two-pyroxene thermometer tests and its page
// tests start from.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/numbers/real.hpp"

namespace korvane::testing {

// Spinel lherzolite pair at 15 kbar, copies as the pyroxene model leaves
// them. Clinopyroxene Si 1.885, Al 0.260, Cr 0.020, Ti 0.015, Fe2+ 0.082,
// Mg 0.875, Mn 0.002, Ca 0.800, Na 0.072; orthopyroxene Si 1.900, Al 0.180,
// Cr 0.012, Ti 0.004, Fe2+ 0.180, Mg 1.690, Mn 0.004, Ca 0.035, Na 0.012
// (6 oxygens, no Fe3+).
inline void setSpinelLherzolitePair(Evaluation& e) {
  e.cpxAEn = Real(0.092891);
  e.opxAEn = Real(0.701318);
  e.cpxFe2 = Real(0.082);
  e.cpxMg = Real(0.875);
  e.cpxCa = Real(0.800);
  e.cpxNa = Real(0.072);
  e.opxFe2 = Real(0.180);
  e.opxMg = Real(1.690);
  e.opxCa = Real(0.035);
  e.opxNa = Real(0.012);
  e.cpxXCaM2 = Real(0.791296);
  e.cpxXNaM2 = Real(0.071217);
  e.opxXCaM2 = Real(0.034415);
  e.opxXNaM2 = Real(0.011799);
  e.pressKbar = Real(15);
  e.cpxPointName = "CPX-12";
  e.opxPointName = "OPX-7";
}

}  // namespace korvane::testing
