// Al-in-hornblende barometry: three linear calibrations on the total Al of
// an amphibole (Hammarstrom & Zen 1986, Hollister et al. 1987, Johnson &
// Rutherford 1989).
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Pressures in kbar.
struct AlInAmpBarometerResults {
  // Hammarstrom & Zen (1986), Hollister et al. (1987)
  Single pHZ86, pH87;
  // Johnson & Rutherford (1989): average and the ends of its error band
  Single pJR89, pJR89Max, pJR89Min;
};

// The pressures from ampAlIV and ampAlVI.
void evaluateAlInAmpBarometer(Evaluation& e);
const ResultPages& alInAmpBarometerPages();

}  // namespace korvane
