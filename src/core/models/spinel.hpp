// Spinel site fractions, Herzberg & Chapman (1976) and Chatterjee & Terhart (1985)
// activities.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

struct SpinelResults {
  // Divalent (A) site fractions
  Single xFeSpl, xMgSpl, xMnSpl, xZnSpl;
  // Trivalent/tetravalent (B) site fractions
  Single xCrSpl, xTiSpl, xFe3Spl, xAlSpl;
  // Fractions over the B site without Ti
  Single yFe3Spl, yAlSpl, yCrSpl;
  // Herzberg & Chapman (1976)
  Single aSplHC76;
  // Chatterjee & Terhart (1985)
  Single wMgAlSpl, wMgCrSpl, lnGamMgAlSpl, lnGamCrAlSpl, aMgAlSplCT, aCrAlSplCT;
};

void computeSpinelActivities(Evaluation& e);
const ResultPages& spinelActivityPages();

}  // namespace korvane
