// Garnet-orthopyroxene thermometer: three Fe2+-Mg exchange calibrations and
// the Al-in-orthopyroxene calibration of Wood & Banno (1973).
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Every value the page shows; temperatures in °C. Wood & Banno is 0 for an
// orthopyroxene without octahedral Al.
struct GrtOpxThermometerResults {
  Single lnKdGrtOpx, tWB73GrtOpx, tD80GrtOpx, tH84GrtOpx, tSB84GrtOpx;
};

void evaluateGrtOpxThermometer(Evaluation& e);
const ResultPages& grtOpxThermometerPages();

}  // namespace korvane
