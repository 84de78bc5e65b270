// Garnet-orthopyroxene thermometer: three Fe2+-Mg exchange calibrations and
// the Al-in-orthopyroxene calibration of Wood & Banno (1973).
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

// Every value the page shows; temperatures in °C. Wood & Banno is 0 for an
// orthopyroxene without octahedral Al.
struct GrtOpxThermometerResults {
  Single lnKdGrtOpx, tWB73GrtOpx, tD80GrtOpx, tH84GrtOpx, tSB84GrtOpx;
};

inline GrtOpxThermometerResults grtOpxThermometerResults;

inline Single& lnKdGrtOpx = grtOpxThermometerResults.lnKdGrtOpx;
inline Single& tWB73GrtOpx = grtOpxThermometerResults.tWB73GrtOpx;
inline Single& tD80GrtOpx = grtOpxThermometerResults.tD80GrtOpx;
inline Single& tH84GrtOpx = grtOpxThermometerResults.tH84GrtOpx;
inline Single& tSB84GrtOpx = grtOpxThermometerResults.tSB84GrtOpx;

void evaluateGrtOpxThermometer();
const ResultPages& grtOpxThermometerPages();
void grtOpxThermometer();

}  // namespace korvane
