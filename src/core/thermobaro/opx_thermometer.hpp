// Single-orthopyroxene thermometry: Ca in orthopyroxene (Brey & Köhler
// 1990) and Al and Cr on M1 (Witt-Eickschen & Seck 1991).
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Temperatures in °C as shown.
struct OpxThermometerResults {
  // Witt-Eickschen & Seck (1991), Al/Cr in Opx
  Single tWES91AlCrInOpx;
  // Brey & Köhler (1990), Ca in Opx; 0 for a Ca-free orthopyroxene
  Single tBK90CaInOpx;
};

// Both temperatures from pxCa, the M1 fractions and pressKbar.
void evaluateOpxThermometer(Evaluation& e);
const ResultPages& opxThermometerPages();

}  // namespace korvane
