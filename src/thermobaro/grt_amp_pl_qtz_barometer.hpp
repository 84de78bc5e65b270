// Garnet-amphibole-plagioclase-quartz barometry: Kohn & Spear (1989) with
// their amphibole models 1 and 2, and Kohn & Spear (1990), each for the Mg
// and the Fe end-member reaction.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

// Equilibrium constants, their logarithms, and pressures in bar (shown in kbar).
struct GrtAmpPlQtzBarometerResults {
  // Kohn & Spear (1989), amphibole model 1
  Single kMgKS1, kFeKS1, lnKMgKS1, lnKFeKS1, pMgKS1, pFeKS1;
  // Kohn & Spear (1989), amphibole model 2
  Single kMgKS2, kFeKS2, lnKMgKS2, lnKFeKS2, pMgKS2, pFeKS2;
  // Kohn & Spear (1990)
  Single kMgKS90, kFeKS90, lnKMgKS90, lnKFeKS90, pMgKS90, pFeKS90;
};

inline GrtAmpPlQtzBarometerResults grtAmpPlQtzBarometerResults;

inline Single& kMgKS1 = grtAmpPlQtzBarometerResults.kMgKS1;
inline Single& kFeKS1 = grtAmpPlQtzBarometerResults.kFeKS1;
inline Single& lnKMgKS1 = grtAmpPlQtzBarometerResults.lnKMgKS1;
inline Single& lnKFeKS1 = grtAmpPlQtzBarometerResults.lnKFeKS1;
inline Single& pMgKS1 = grtAmpPlQtzBarometerResults.pMgKS1;
inline Single& pFeKS1 = grtAmpPlQtzBarometerResults.pFeKS1;
inline Single& kMgKS2 = grtAmpPlQtzBarometerResults.kMgKS2;
inline Single& kFeKS2 = grtAmpPlQtzBarometerResults.kFeKS2;
inline Single& lnKMgKS2 = grtAmpPlQtzBarometerResults.lnKMgKS2;
inline Single& lnKFeKS2 = grtAmpPlQtzBarometerResults.lnKFeKS2;
inline Single& pMgKS2 = grtAmpPlQtzBarometerResults.pMgKS2;
inline Single& pFeKS2 = grtAmpPlQtzBarometerResults.pFeKS2;
inline Single& kMgKS90 = grtAmpPlQtzBarometerResults.kMgKS90;
inline Single& kFeKS90 = grtAmpPlQtzBarometerResults.kFeKS90;
inline Single& lnKMgKS90 = grtAmpPlQtzBarometerResults.lnKMgKS90;
inline Single& lnKFeKS90 = grtAmpPlQtzBarometerResults.lnKFeKS90;
inline Single& pMgKS90 = grtAmpPlQtzBarometerResults.pMgKS90;
inline Single& pFeKS90 = grtAmpPlQtzBarometerResults.pFeKS90;

// The Kohn & Spear site terms, then the six constants and pressures at tempK.
void evaluateGrtAmpPlQtzBarometer();
const ResultPages& grtAmpPlQtzBarometerPages();
// Evaluates, then shows the page.
void grtAmpPlQtzBarometer();

}  // namespace korvane
