// Garnet-ilmenite Fe2+-Mn exchange thermometer, two calibrations of
// Pownceby et al.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

// Every value the page shows; temperatures in °C.
struct GrtIlmThermometerResults {
  Single lnKdGrtIlm, tP87GrtIlm, tP91GrtIlm;
};

inline GrtIlmThermometerResults grtIlmThermometerResults;

inline Single& lnKdGrtIlm = grtIlmThermometerResults.lnKdGrtIlm;
inline Single& tP87GrtIlm = grtIlmThermometerResults.tP87GrtIlm;
inline Single& tP91GrtIlm = grtIlmThermometerResults.tP91GrtIlm;

void evaluateGrtIlmThermometer();
const ResultPages& grtIlmThermometerPages();
void grtIlmThermometer();

}  // namespace korvane
