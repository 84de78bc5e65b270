/*
 * Calculates three pressures in kbar, each a straight line in the amphibole's total Al, and
 * defines the page that shows them. The evaluation stores its results in the Evaluation, and the
 * page lines refer to those same fields, so it has to run before the page can show current values.
 */
#include "core/thermobaro/al_in_amp_barometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/amphibole.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* hammarstromZenLabel = "Hammarstrom & Zen (1986)";
constexpr const char* hollisterLabel = "Hollister et al. (1987)";
constexpr const char* johnsonRutherfordLabel = "Johnson & Rutherford (1989)";

}  // namespace

void evaluateAlInAmpBarometer(Evaluation& e) {
  const Single alTotal = e.ampAlVI + e.ampAlIV;
  e.trail.step(hammarstromZenLabel);
  // No lower limit is applied, so a low Al gives a negative pressure. For a total Al of 2 the
  // three lines give 6.14, 6.52 and 5.00 kbar.
  e.pHZ86 = -3.92 + 5.03 * alTotal;
  e.trail.step(hollisterLabel);
  e.pH87 = -4.76 + 5.64 * alTotal;
  // Johnson & Rutherford (1989): slope ± 0.13 and intercept ± 0.24.
  e.trail.step(johnsonRutherfordLabel);
  e.pJR89 = -3.46 + 4.23 * alTotal;
  // Both errors are taken in the same direction, so the band widens with Al. For a total Al of 2
  // it runs from 4.50 to 5.50 kbar around 5.00.
  e.pJR89Max = alTotal * (0.13 + 4.23) + (-3.46 + 0.24);
  e.pJR89Min = alTotal * (4.23 - 0.13) + (-3.46 - 0.24);
}

const ResultPages& alInAmpBarometerPages() {
  static const ResultPages pages{
      {.frameTop = 4,
       .frameBodyRows = 14,
       .title = "Al-content AMP GEOBAROMETER",
       .lines = {pointLine(8, "Amphibole Pt: ", {{"", MineralCode::AMP}}),
                 headingLine(10, hammarstromZenLabel),
                 pressureLine(11, 10, "P  ±3 kbar   = ", &Evaluation::pHZ86),
                 headingLine(13, hollisterLabel),
                 pressureLine(14, 10, "P  ±1 kbar   = ", &Evaluation::pH87),
                 headingLine(16, johnsonRutherfordLabel),
                 pressureLine(17, 10, "P  av.  kbar = ", "P av", &Evaluation::pJR89),
                 pressureLine(18, 10, "P  max  kbar = ", "P max", &Evaluation::pJR89Max),
                 pressureLine(19, 10, "P  min  kbar = ", "P min", &Evaluation::pJR89Min)},
       .waitChars = 2}};
  return pages;
}

}  // namespace korvane
