// Garnet-olivine-plagioclase-quartz equilibrium of Bohlen et al. (1983): the
// equilibrium constant only; the pressure is read from a published diagram.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

struct GrtOlPlQtzBarometerResults {
  Single lnKB83GrtOlPl;
};

void evaluateGrtOlPlQtzBarometer(Evaluation& e);
const ResultPages& grtOlPlQtzBarometerPages();

}  // namespace korvane
