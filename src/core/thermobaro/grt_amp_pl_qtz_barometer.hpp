// Garnet-amphibole-plagioclase-quartz barometry: Kohn & Spear (1989) with
// their amphibole models 1 and 2, and Kohn & Spear (1990), each for the Mg
// and the Fe end-member reaction.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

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

// The Kohn & Spear site terms, then the six constants and pressures at tempK.
void evaluateGrtAmpPlQtzBarometer(Evaluation& e);
const ResultPages& grtAmpPlQtzBarometerPages();

}  // namespace korvane
