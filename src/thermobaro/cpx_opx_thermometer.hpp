// Two-pyroxene thermometry for a coexisting clinopyroxene-orthopyroxene
// pair: enstatite partitioning (Wood & Banno 1973, Nehru & Wyllie 1974,
// Herzberg & Chapman 1976, Wells 1977), the single-clinopyroxene and
// two-pyroxene thermometers of Bertrand & Mercier (1985/86) and the Ca and
// Na partitioning of Brey & Köhler (1990).
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

// Temperatures in °C as shown.
struct CpxOpxThermometerResults {
  // Enstatite partitioning: one ln KD for all four calibrations
  Single lnKdEnCpxOpx, tWB73CpxOpx, tNW74CpxOpx30kbar, tHC76CpxOpx12kbar, tHC76CpxOpx16kbar,
      tWells77CpxOpx;
  // Bertrand & Mercier (1985/86)
  Single tBM85SingleCpx, caNumberCpxBM85, caNumberOpxBM85, tBM85CpxOpx;
  // Brey & Köhler (1990); 0 for the Na temperature when D Na is not positive
  Single lnKdBK90CpxOpx, tBK90CaCpxOpx, dNaBK90CpxOpx, tBK90NaCpxOpx;
};

inline CpxOpxThermometerResults cpxOpxThermometerResults;

inline Single& lnKdEnCpxOpx = cpxOpxThermometerResults.lnKdEnCpxOpx;
inline Single& tWB73CpxOpx = cpxOpxThermometerResults.tWB73CpxOpx;
inline Single& tNW74CpxOpx30kbar = cpxOpxThermometerResults.tNW74CpxOpx30kbar;
inline Single& tHC76CpxOpx12kbar = cpxOpxThermometerResults.tHC76CpxOpx12kbar;
inline Single& tHC76CpxOpx16kbar = cpxOpxThermometerResults.tHC76CpxOpx16kbar;
inline Single& tWells77CpxOpx = cpxOpxThermometerResults.tWells77CpxOpx;
inline Single& tBM85SingleCpx = cpxOpxThermometerResults.tBM85SingleCpx;
inline Single& caNumberCpxBM85 = cpxOpxThermometerResults.caNumberCpxBM85;
inline Single& caNumberOpxBM85 = cpxOpxThermometerResults.caNumberOpxBM85;
inline Single& tBM85CpxOpx = cpxOpxThermometerResults.tBM85CpxOpx;
inline Single& lnKdBK90CpxOpx = cpxOpxThermometerResults.lnKdBK90CpxOpx;
inline Single& tBK90CaCpxOpx = cpxOpxThermometerResults.tBK90CaCpxOpx;
inline Single& dNaBK90CpxOpx = cpxOpxThermometerResults.dNaBK90CpxOpx;
inline Single& tBK90NaCpxOpx = cpxOpxThermometerResults.tBK90NaCpxOpx;

// All temperatures from the pyroxene copies and pressKbar.
void evaluateCpxOpxThermometer();
const ResultPages& cpxOpxThermometerPages();
// Evaluates, then shows the two pages.
void cpxOpxThermometer();

}  // namespace korvane
