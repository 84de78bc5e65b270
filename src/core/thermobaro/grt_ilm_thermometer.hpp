// Garnet-ilmenite Fe2+-Mn exchange thermometer, two calibrations of
// Pownceby et al.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Every value the page shows; temperatures in °C.
struct GrtIlmThermometerResults {
  Single lnKdGrtIlm, tP87GrtIlm, tP91GrtIlm;
};

void evaluateGrtIlmThermometer(Evaluation& e);
const ResultPages& grtIlmThermometerPages();

}  // namespace korvane
