// Garnet-clinopyroxene Fe2+-Mg exchange thermometer: ten calibrations on two
// result pages.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

// Every value the two pages show; temperatures in °C.
struct GrtCpxThermometerResults {
  Single lnKdGrtCpx;
  Single tMH72GrtCpx, tRG74GrtCpx, tMG78GrtCpx, tEG79GrtCpx, tG79GrtCpx, tD80GrtCpx;
  Single tP85GrtCpx, tK88GrtCpx, tPN89GrtCpx, tS89GrtCpx;
  // Sengupta et al. (1989) garnet activity coefficients.
  Single tauFeGrtCpx, tauMgGrtCpx;
};

inline GrtCpxThermometerResults grtCpxThermometerResults;

inline Single& lnKdGrtCpx = grtCpxThermometerResults.lnKdGrtCpx;
inline Single& tMH72GrtCpx = grtCpxThermometerResults.tMH72GrtCpx;
inline Single& tRG74GrtCpx = grtCpxThermometerResults.tRG74GrtCpx;
inline Single& tMG78GrtCpx = grtCpxThermometerResults.tMG78GrtCpx;
inline Single& tEG79GrtCpx = grtCpxThermometerResults.tEG79GrtCpx;
inline Single& tG79GrtCpx = grtCpxThermometerResults.tG79GrtCpx;
inline Single& tD80GrtCpx = grtCpxThermometerResults.tD80GrtCpx;
inline Single& tP85GrtCpx = grtCpxThermometerResults.tP85GrtCpx;
inline Single& tK88GrtCpx = grtCpxThermometerResults.tK88GrtCpx;
inline Single& tPN89GrtCpx = grtCpxThermometerResults.tPN89GrtCpx;
inline Single& tS89GrtCpx = grtCpxThermometerResults.tS89GrtCpx;
inline Single& tauFeGrtCpx = grtCpxThermometerResults.tauFeGrtCpx;
inline Single& tauMgGrtCpx = grtCpxThermometerResults.tauMgGrtCpx;

// Computes every temperature from the garnet and pyroxene model results and
// pressKbar.
void evaluateGrtCpxThermometer();
const ResultPages& grtCpxThermometerPages();
// Evaluates, then shows the two pages.
void grtCpxThermometer();

}  // namespace korvane
