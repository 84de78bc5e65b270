// Garnet-muscovite Fe-Mg exchange thermometry: Krogh & Råheim (1978), Green
// & Hellman (1982) and Hynes & Forest (1988) with an ideal garnet and with
// the garnets of Hodges & Spear (1982), Ganguly & Saxena (1984) and Hoinkes
// (1986), plus a pressure-corrected value. Also the octahedral Fe-Mg
// fractions of the white mica, shared with the phengite barometer.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

// The white mica's octahedral site; msAl itself is reduced in place.
struct MuscoviteSites {
  Single msSumOct, msFeMg, xMgMs, xFeMs, msMgNumber;
};

inline MuscoviteSites muscoviteSites;

inline Single& msSumOct = muscoviteSites.msSumOct;
inline Single& msFeMg = muscoviteSites.msFeMg;
inline Single& xMgMs = muscoviteSites.xMgMs;
inline Single& xFeMs = muscoviteSites.xFeMs;
inline Single& msMgNumber = muscoviteSites.msMgNumber;

// Temperatures in °C as shown.
struct GrtMsThermometerResults {
  // KD from cation ratios and from mole fractions, with their logarithms
  Single kdGrtMs, lnKdGrtMs, kdGrtMsX, lnKdGrtMsX;
  // Krogh & Råheim (1978)
  Single tKR78;
  // Green & Hellman (1982), pelitic and basaltic compositions
  Single tGH82Pel, tGH82Bas;
  // Hynes & Forest (1988), ideal garnet
  Single tHF88;
  // ... with the garnet of Hodges & Spear (1982)
  Single tHF88HS, lnKHF88HS;
  // ... with the garnet of Ganguly & Saxena (1984)
  Single wGrtGS, tHF88GS, lnKHF88GS;
  // ... with the garnet of Hoinkes (1986): both roots of its quadratic
  Single tHoinkes1, lnKHoinkes1, tHoinkes2, lnKHoinkes2;
  // Pressure correction; 0 when neither Hoinkes ln K exceeds 1
  Single tPressCorr;
};

inline GrtMsThermometerResults grtMsThermometerResults;

inline Single& kdGrtMs = grtMsThermometerResults.kdGrtMs;
inline Single& lnKdGrtMs = grtMsThermometerResults.lnKdGrtMs;
inline Single& kdGrtMsX = grtMsThermometerResults.kdGrtMsX;
inline Single& lnKdGrtMsX = grtMsThermometerResults.lnKdGrtMsX;
inline Single& tKR78 = grtMsThermometerResults.tKR78;
inline Single& tGH82Pel = grtMsThermometerResults.tGH82Pel;
inline Single& tGH82Bas = grtMsThermometerResults.tGH82Bas;
inline Single& tHF88 = grtMsThermometerResults.tHF88;
inline Single& tHF88HS = grtMsThermometerResults.tHF88HS;
inline Single& lnKHF88HS = grtMsThermometerResults.lnKHF88HS;
inline Single& wGrtGS = grtMsThermometerResults.wGrtGS;
inline Single& tHF88GS = grtMsThermometerResults.tHF88GS;
inline Single& lnKHF88GS = grtMsThermometerResults.lnKHF88GS;
inline Single& tHoinkes1 = grtMsThermometerResults.tHoinkes1;
inline Single& lnKHoinkes1 = grtMsThermometerResults.lnKHoinkes1;
inline Single& tHoinkes2 = grtMsThermometerResults.tHoinkes2;
inline Single& lnKHoinkes2 = grtMsThermometerResults.lnKHoinkes2;
inline Single& tPressCorr = grtMsThermometerResults.tPressCorr;

// Removes the tetrahedral Al from msAl (11- or 22-oxygen basis, told apart by
// Si) and computes the octahedral fractions.
void computeMuscoviteSites();

// Every temperature from the garnet model, the muscovite sites and pressKbar.
void evaluateGrtMsThermometer();
const ResultPages& grtMsThermometerPages();
// Evaluates, then shows the page.
void grtMsThermometer();

}  // namespace korvane
