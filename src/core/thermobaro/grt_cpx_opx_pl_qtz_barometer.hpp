// Garnet-clinopyroxene-orthopyroxene-plagioclase-quartz barometer of Paria
// et al. (1988): the ferrous and the magnesian equilibrium.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Every value the page shows; pressures in kbar. An lnK whose
// orthopyroxene end member is absent is 0.
struct GrtCpxOpxPlQtzBarometerResults {
  Single lnKFeP88GrtCpxOpxPl, pFeP88GrtCpxOpxPl, lnKMgP88GrtCpxOpxPl, pMgP88GrtCpxOpxPl;
};

// Reads the pyroxene copies saved after each pyroxene pass.
void evaluateGrtCpxOpxPlQtzBarometer(Evaluation& e);
const ResultPages& grtCpxOpxPlQtzBarometerPages();

}  // namespace korvane
