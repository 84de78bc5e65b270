// Garnet-clinopyroxene-plagioclase-quartz barometer: four calibrations at a
// given temperature.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Every value the page shows; pressures in kbar. An lnK whose pyroxene
// end member is absent is 0.
struct GrtCpxPlQtzBarometerResults {
  // Perkins & Newton (1981); Newton & Perkins (1982)
  Single lnKPN81GrtCpxPl, pPN81GrtCpxPl;
  // Moecher et al. (1988), hedenbergite and diopside equilibria
  Single lnKFeMo88GrtCpxPl, lnKMgMo88GrtCpxPl;
  // Powell & Holland (1988)
  Single lnKPH88GrtCpxPl, pPH88GrtCpxPl;
  // Eckert et al. (1991)
  Single lnKE91GrtCpxPl, pE91GrtCpxPl;
};

void evaluateGrtCpxPlQtzBarometer(Evaluation& e);
const ResultPages& grtCpxPlQtzBarometerPages();

}  // namespace korvane
