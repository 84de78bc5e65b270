// Amphibole-plagioclase thermometry: the compositional quantities of Spear
// (1980), Plyusnina (1982) and Fershtater (1991), and the Blundy & Holland
// (1990) edenite-tremolite temperature.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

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

inline AmpPlThermometerResults ampPlThermometerResults;

inline Single& lnXAnXAb = ampPlThermometerResults.lnXAnXAb;
inline Single& lnCaNaM4 = ampPlThermometerResults.lnCaNaM4;
inline Single& ampAlTotal = ampPlThermometerResults.ampAlTotal;
inline Single& alSiAmp = ampPlThermometerResults.alSiAmp;
inline Single& alSiPl = ampPlThermometerResults.alSiPl;
inline Single& siRatioBH = ampPlThermometerResults.siRatioBH;
inline Single& kBH90 = ampPlThermometerResults.kBH90;
inline Single& yAbBH = ampPlThermometerResults.yAbBH;
inline Single& lnKBH90 = ampPlThermometerResults.lnKBH90;
inline Single& tBH90 = ampPlThermometerResults.tBH90;

// The ratios and sums, then the Blundy & Holland temperature at pressKbar.
void evaluateAmpPlThermometer();
const ResultPages& ampPlThermometerPages();
// Evaluates, then shows the page.
void ampPlThermometer();

}  // namespace korvane
