// Phengite barometry from the Si content of a white mica: Massone & Schreyer
// (1987, approximate linear solution) and Massone & Schreyer (1989, quartz-
// and coesite-bearing assemblages).
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Pressures in kbar. The quartz-field pressure replaces pressKbar itself.
struct PhengiteBarometerResults {
  // Massone & Schreyer (1989), coesite field
  Single pPhgCoe;
  // Massone & Schreyer (1987), approximate solution
  Single pPhgApprox;
};

// The three pressures from msSi at tempC; all 0 for a Si-free mica.
void evaluatePhengiteBarometer(Evaluation& e);
const ResultPages& phengiteBarometerPages();

}  // namespace korvane
