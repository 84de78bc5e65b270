// Amphibole site allocation after Holland & Richardson (1979) and Hawthorne
// (1983), and end-member activities and equilibrium constants.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// The site allocation.
struct AmphiboleSites {
  // T1 and M2
  Single ampSiT1, ampAlIV, ampAlVI, ampTiM2, ampCrM2, ampFe3M2, ampFe2M2, ampMgM2;
  // M1-M3
  Single ampFe2M13, ampMgM13, ampMnM13, ampCaM13;
  // M4 and A
  Single ampCaM4, ampMnM4, ampFeM4, ampMgM4, ampNaM4, ampNaA, ampVacA;
  // Ratios and site fractions
  Single ampPctFe, ampPctMg, ampXMg, ampXFe, xSiT1, xAlT1, xFeM2Amp, xMgM2Amp, xNaA, xVacA;
};

// The activities and equilibrium constants.
struct AmphiboleResults {
  // Glaucophane activity and the equilibrium constants
  Single aGln, lnKGlnTr, lnKEdTr, lnKMgHblEd;
  // Kohn & Spear site terms
  Single ksM1Num, ksM1Den, ksM2MgNum, ksM2MgDen, ksM2FeNum, ksM2FeDen, ks90MgNum, ks90FeNum,
      ks90MgDen, ks90FeDen;
};

// End-member activities held in double precision.
struct AmphiboleActivities {
  Real aTr, aEd, aMgHbl, aPrg;
};

void allocateAmphiboleSites(Evaluation& e);
void computeAmphiboleActivities(Evaluation& e);
// The ten Kohn & Spear site terms, shared with the garnet-amphibole-
// plagioclase-quartz barometer.
void computeKohnSpearSiteTerms(Evaluation& e);
const ResultPages& amphiboleActivityPages();

}  // namespace korvane
