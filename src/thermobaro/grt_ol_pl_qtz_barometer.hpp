// Garnet-olivine-plagioclase-quartz equilibrium of Bohlen et al. (1983): the
// equilibrium constant only; the pressure is read from a published diagram.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

struct GrtOlPlQtzBarometerResults {
  Single lnKB83GrtOlPl;
};

inline GrtOlPlQtzBarometerResults grtOlPlQtzBarometerResults;

inline Single& lnKB83GrtOlPl = grtOlPlQtzBarometerResults.lnKB83GrtOlPl;

void evaluateGrtOlPlQtzBarometer();
const ResultPages& grtOlPlQtzBarometerPages();
void grtOlPlQtzBarometer();

}  // namespace korvane
