// Spinel site fractions, Herzberg & Chapman (1976) and Chatterjee & Terhart (1985)
// activities.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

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

inline SpinelResults spinelResults;

inline Single& xFeSpl = spinelResults.xFeSpl;
inline Single& xMgSpl = spinelResults.xMgSpl;
inline Single& xMnSpl = spinelResults.xMnSpl;
inline Single& xZnSpl = spinelResults.xZnSpl;
inline Single& xCrSpl = spinelResults.xCrSpl;
inline Single& xTiSpl = spinelResults.xTiSpl;
inline Single& xFe3Spl = spinelResults.xFe3Spl;
inline Single& xAlSpl = spinelResults.xAlSpl;
inline Single& yFe3Spl = spinelResults.yFe3Spl;
inline Single& yAlSpl = spinelResults.yAlSpl;
inline Single& yCrSpl = spinelResults.yCrSpl;
inline Single& aSplHC76 = spinelResults.aSplHC76;
inline Single& wMgAlSpl = spinelResults.wMgAlSpl;
inline Single& wMgCrSpl = spinelResults.wMgCrSpl;
inline Single& lnGamMgAlSpl = spinelResults.lnGamMgAlSpl;
inline Single& lnGamCrAlSpl = spinelResults.lnGamCrAlSpl;
inline Single& aMgAlSplCT = spinelResults.aMgAlSplCT;
inline Single& aCrAlSplCT = spinelResults.aCrAlSplCT;

void computeSpinelActivities();
void showSpinelActivities();
const ResultPages& spinelActivityPages();

}  // namespace korvane
