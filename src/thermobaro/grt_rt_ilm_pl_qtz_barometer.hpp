// Garnet-rutile-ilmenite-plagioclase-quartz equilibrium of Bohlen & Liotta
// (1986): the logarithm of its equilibrium constant at a given temperature.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

struct GrtRtIlmPlQtzBarometerResults {
  // Bohlen & Liotta (1986)
  Single lnKBL86;
};

inline GrtRtIlmPlQtzBarometerResults grtRtIlmPlQtzBarometerResults;

inline Single& lnKBL86 = grtRtIlmPlQtzBarometerResults.lnKBL86;

// ln K from the garnet, ilmenite and plagioclase models' results.
void evaluateGrtRtIlmPlQtzBarometer();
const ResultPages& grtRtIlmPlQtzBarometerPages();
// Evaluates, then shows the page.
void grtRtIlmPlQtzBarometer();

}  // namespace korvane
