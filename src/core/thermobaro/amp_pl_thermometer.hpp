// Amphibole-plagioclase thermometry: the compositional quantities of Spear
// (1980), Plyusnina (1982) and Fershtater (1991), and the Blundy & Holland
// (1990) edenite-tremolite temperature.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

struct AmpPlThermometerResults {
  // Spear (1980)
  Single lnXAnXAb, lnCaNaM4;
  // Plyusnina (1982): total Al of the amphibole
  Single ampAlTotal;
  // Fershtater (1991)
  Single alSiAmp, alSiPl;
  // Blundy & Holland (1990); tBH90 in °C
  Single siRatioBH, kBH90, yAbBH, lnKBH90, tBH90;
};

// The ratios and sums, then the Blundy & Holland temperature at pressKbar.
void evaluateAmpPlThermometer(Evaluation& e);
const ResultPages& ampPlThermometerPages();

}  // namespace korvane
