// Two-pyroxene thermometry for a coexisting clinopyroxene-orthopyroxene
// pair: enstatite partitioning (Wood & Banno 1973, Nehru & Wyllie 1974,
// Herzberg & Chapman 1976, Wells 1977), the single-clinopyroxene and
// two-pyroxene thermometers of Bertrand & Mercier (1985/86) and the Ca and
// Na partitioning of Brey & Köhler (1990).
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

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

// All temperatures from the pyroxene copies and pressKbar.
void evaluateCpxOpxThermometer(Evaluation& e);
const ResultPages& cpxOpxThermometerPages();

}  // namespace korvane
