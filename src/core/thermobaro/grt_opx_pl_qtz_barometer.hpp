// Garnet-orthopyroxene-plagioclase-quartz barometer: six calibrations of the
// magnesian and ferrous equilibria at a given temperature.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Every value the page shows; pressures in kbar. An lnK whose pyroxene
// end member is absent is 0.
struct GrtOpxPlQtzBarometerResults {
  // Perkins & Newton (1981); Newton & Perkins (1982)
  Single lnKPN81GrtOpxPl, pPN81GrtOpxPl;
  // Bohlen et al. (1983)
  Single lnKB83GrtOpxPl;
  // Perkins & Chipera (1985), magnesian and ferrous equilibria
  Single lnKMgPC85GrtOpxPl, pMgPC85GrtOpxPl, lnKFePC85GrtOpxPl, pFePC85GrtOpxPl;
  // Moecher et al. (1988)
  Single lnKMo88GrtOpxPl;
  // Powell & Holland (1988), on the Perkins & Newton lnK
  Single pPH88GrtOpxPl;
  // Eckert et al. (1991)
  Single lnKE91GrtOpxPl, pE91GrtOpxPl;
};

void evaluateGrtOpxPlQtzBarometer(Evaluation& e);
const ResultPages& grtOpxPlQtzBarometerPages();

}  // namespace korvane
