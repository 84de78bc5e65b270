/*
 * Solves three linear equations in msSi and tempC for pressure and builds the page that shows
 * them. The quartz-field result goes into pressKbar, so a pressure held there before the call is
 * lost.
 */
#include "core/thermobaro/phengite_barometer.hpp"

#include "core/evaluation/evaluation.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* massone87Label = "Massone & Schreyer (1987)";
constexpr const char* massone89Label = "Massone & Schreyer (1989)";

}  // namespace

void evaluatePhengiteBarometer(Evaluation& e) {
  const Real t = e.tempC;
  // Without Si all three pressures are set to 0, so no earlier value remains, and neither
  // calibration is recorded in the trail.
  if (e.msSi > 0) {
    // Massone & Schreyer (1989), quartz and coesite fields
    e.trail.step(massone89Label);
    e.pressKbar = ((e.msSi - 3.025) + 0.0001904 * t) / 0.02146;
    e.pPhgCoe = ((e.msSi - 3.298) + 0.0000523 * t) / 0.00809;
    e.trail.step(massone87Label);
    // At msSi 3.3 and 500 °C this gives 5 + 2.82 = 7.82 kbar, against 17.25 for quartz and 3.48
    // for coesite.
    e.pPhgApprox = 25 * (e.msSi - 3.1) + 4 * (t - 260) / 340;
  } else {
    e.pressKbar = Real(0);
    e.pPhgCoe = Real(0);
    e.pPhgApprox = Real(0);
  }
}

const ResultPages& phengiteBarometerPages() {
  // Built on the first call and then shared; the lines hold member pointers, so one page serves
  // any Evaluation.
  static const ResultPages pages{
      {.frameTop = 5,
       .frameBodyRows = 11,
       .title = "PHG GEOBAROMETER",
       .lines = {pointLine(9, "Muscovite Pt: ", {{"", MineralCode::MS}}),
                 temperatureLine(10, 10, "T (ºC)                = ", &Evaluation::tempC),
                 headingLine(12, massone87Label),
                 pressureLine(13, 10, "approximate solution  = ", &Evaluation::pPhgApprox),
                 headingLine(15, massone89Label),
                 pressureLine(16, 10, "with Coesite P (kbar) = ", "P coesite",
                              &Evaluation::pPhgCoe),
                 pressureLine(17, 10, "with Quartz  P (kbar) = ", "P quartz",
                              &Evaluation::pressKbar)},
       .waitChars = 2}};
  return pages;
}

}  // namespace korvane
