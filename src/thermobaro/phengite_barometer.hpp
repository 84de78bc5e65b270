// Phengite barometry from the Si content of a white mica: Massone & Schreyer
// (1987, approximate linear solution) and Massone & Schreyer (1989, quartz-
// and coesite-bearing assemblages).
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

// Pressures in kbar. The quartz-field pressure replaces pressKbar itself.
struct PhengiteBarometerResults {
  // Massone & Schreyer (1989), coesite field
  Single pPhgCoe;
  // Massone & Schreyer (1987), approximate solution
  Single pPhgApprox;
};

inline PhengiteBarometerResults phengiteBarometerResults;

inline Single& pPhgCoe = phengiteBarometerResults.pPhgCoe;
inline Single& pPhgApprox = phengiteBarometerResults.pPhgApprox;

// The three pressures from msSi at tempC; all 0 for a Si-free mica.
void evaluatePhengiteBarometer();
const ResultPages& phengiteBarometerPages();
// Evaluates, then shows the page.
void phengiteBarometer();

}  // namespace korvane
