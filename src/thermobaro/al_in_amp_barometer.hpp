// Al-in-hornblende barometry: three linear calibrations on the total Al of
// an amphibole (Hammarstrom & Zen 1986, Hollister et al. 1987, Johnson &
// Rutherford 1989).
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

// Pressures in kbar.
struct AlInAmpBarometerResults {
  // Hammarstrom & Zen (1986), Hollister et al. (1987)
  Single pHZ86, pH87;
  // Johnson & Rutherford (1989): average and the ends of its error band
  Single pJR89, pJR89Max, pJR89Min;
};

inline AlInAmpBarometerResults alInAmpBarometerResults;

inline Single& pHZ86 = alInAmpBarometerResults.pHZ86;
inline Single& pH87 = alInAmpBarometerResults.pH87;
inline Single& pJR89 = alInAmpBarometerResults.pJR89;
inline Single& pJR89Max = alInAmpBarometerResults.pJR89Max;
inline Single& pJR89Min = alInAmpBarometerResults.pJR89Min;

// The pressures from ampAlIV and ampAlVI.
void evaluateAlInAmpBarometer();
const ResultPages& alInAmpBarometerPages();
// Evaluates, then shows the page.
void alInAmpBarometer();

}  // namespace korvane
