// Garnet-clinopyroxene-plagioclase-quartz barometer: four calibrations at a
// given temperature.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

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

inline GrtCpxPlQtzBarometerResults grtCpxPlQtzBarometerResults;

inline Single& lnKPN81GrtCpxPl = grtCpxPlQtzBarometerResults.lnKPN81GrtCpxPl;
inline Single& pPN81GrtCpxPl = grtCpxPlQtzBarometerResults.pPN81GrtCpxPl;
inline Single& lnKFeMo88GrtCpxPl = grtCpxPlQtzBarometerResults.lnKFeMo88GrtCpxPl;
inline Single& lnKMgMo88GrtCpxPl = grtCpxPlQtzBarometerResults.lnKMgMo88GrtCpxPl;
inline Single& lnKPH88GrtCpxPl = grtCpxPlQtzBarometerResults.lnKPH88GrtCpxPl;
inline Single& pPH88GrtCpxPl = grtCpxPlQtzBarometerResults.pPH88GrtCpxPl;
inline Single& lnKE91GrtCpxPl = grtCpxPlQtzBarometerResults.lnKE91GrtCpxPl;
inline Single& pE91GrtCpxPl = grtCpxPlQtzBarometerResults.pE91GrtCpxPl;

void evaluateGrtCpxPlQtzBarometer();
const ResultPages& grtCpxPlQtzBarometerPages();
void grtCpxPlQtzBarometer();

}  // namespace korvane
