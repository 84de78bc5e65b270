// Garnet-clinopyroxene Fe2+-Mg exchange thermometer: ten calibrations on two
// result pages.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Every value the two pages show; temperatures in °C.
struct GrtCpxThermometerResults {
  Single lnKdGrtCpx;
  Single tMH72GrtCpx, tRG74GrtCpx, tMG78GrtCpx, tEG79GrtCpx, tG79GrtCpx, tD80GrtCpx;
  Single tP85GrtCpx, tK88GrtCpx, tPN89GrtCpx, tS89GrtCpx;
  // Sengupta et al. (1989) garnet activity coefficients.
  Single tauFeGrtCpx, tauMgGrtCpx;
};

// Computes every temperature from the garnet and pyroxene model results and
// pressKbar.
void evaluateGrtCpxThermometer(Evaluation& e);
const ResultPages& grtCpxThermometerPages();

}  // namespace korvane
