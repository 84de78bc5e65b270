// Garnet-rutile-ilmenite-plagioclase-quartz equilibrium of Bohlen & Liotta
// (1986): the logarithm of its equilibrium constant at a given temperature.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

struct GrtRtIlmPlQtzBarometerResults {
  // Bohlen & Liotta (1986)
  Single lnKBL86;
};

// ln K from the garnet, ilmenite and plagioclase models' results.
void evaluateGrtRtIlmPlQtzBarometer(Evaluation& e);
const ResultPages& grtRtIlmPlQtzBarometerPages();

}  // namespace korvane
