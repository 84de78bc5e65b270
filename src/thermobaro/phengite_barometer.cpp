/*
 * Computes three pressures from the mica's Si content and tempC, then shows them on a single page.
 * The evaluation has to run before the page is shown, because the page displays globals that the
 * evaluation fills. A later calculation that reads pressKbar starts from the quartz pressure left
 * there.
 */
#include "thermobaro/phengite_barometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* massone87Label = "Massone & Schreyer (1987)";
constexpr const char* massone89Label = "Massone & Schreyer (1989)";

std::string pointName() {
  return msPointName;
}

}  // namespace

void evaluatePhengiteBarometer() {
  const Real t = tempC;
  if (msSi > 0) {
    // Massone & Schreyer (1989), quartz and coesite fields
    calibrationStep(massone89Label);
    pressKbar = ((msSi - 3.025) + 0.0001904 * t) / 0.02146;
    pPhgCoe = ((msSi - 3.298) + 0.0000523 * t) / 0.00809;
    calibrationStep(massone87Label);
    // For Si 3.3 at 500 °C this gives 25 * 0.2 + 4 * 240 / 340, about 7.8 kbar.
    pPhgApprox = 25 * (msSi - 3.1) + 4 * (t - 260) / 340;
  } else {
    // No calibration step is recorded on this branch; zeroing the results keeps an earlier run's
    // pressures off the page.
    pressKbar = Real(0);
    pPhgCoe = Real(0);
    pPhgApprox = Real(0);
  }
}

const ResultPages& phengiteBarometerPages() {
  static const ResultPages pages{
      {.frameTop = 5,
       .frameBodyRows = 11,
       .title = "PHG GEOBAROMETER",
       .lines = {pointLine(9, "Muscovite Pt: ", pointName),
                 temperatureLine(10, 10, "T (ºC)                = ", tempC),
                 headingLine(12, massone87Label),
                 pressureLine(13, 10, "approximate solution  = ", pPhgApprox),
                 headingLine(15, massone89Label),
                 pressureLine(16, 10, "with Coesite P (kbar) = ", "P coesite", pPhgCoe),
                 pressureLine(17, 10, "with Quartz  P (kbar) = ", "P quartz", pressKbar)},
       .waitChars = 2}};
  return pages;
}

void phengiteBarometer() {
  evaluatePhengiteBarometer();
  showResultPages(phengiteBarometerPages());
}

}  // namespace korvane
