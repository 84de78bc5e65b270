// Garnet-muscovite Fe-Mg exchange thermometry: Krogh & Råheim (1978), Green
// & Hellman (1982) and Hynes & Forest (1988) with an ideal garnet and with
// the garnets of Hodges & Spear (1982), Ganguly & Saxena (1984) and Hoinkes
// (1986), plus a pressure-corrected value. Also the octahedral Fe-Mg
// fractions of the white mica, shared with the phengite barometer.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// The white mica's octahedral site; msAl itself is reduced in place.
struct MuscoviteSites {
  Single msSumOct, msFeMg, xMgMs, xFeMs, msMgNumber;
};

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

// Removes the tetrahedral Al from msAl (11- or 22-oxygen basis, told apart by
// Si) and computes the octahedral fractions.
void computeMuscoviteSites(Evaluation& e);

// Every temperature from the garnet model, the muscovite sites and pressKbar.
void evaluateGrtMsThermometer(Evaluation& e);
const ResultPages& grtMsThermometerPages();

}  // namespace korvane
