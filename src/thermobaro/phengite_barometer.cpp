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

std::string pointLine() {
  return msPointName;
}

ResultLine valueLine(int row,
                     const char* text,
                     double (*get)(),
                     const char* quantity,
                     const char* unit) {
  return {.row = row,
          .col = 10,
          .text = text,
          .value = get,
          .format = "#####.##",
          .quantity = quantity,
          .unit = unit};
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
    pPhgApprox = 25 * (msSi - 3.1) + 4 * (t - 260) / 340;
  } else {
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
       .lines = {{.row = 9, .col = 5, .text = "Muscovite Pt: ", .dynamicText = pointLine},
                 valueLine(
                     10, "T (ºC)                = ", [] { return double{tempC.value()}; }, "T",
                     "°C"),
                 {.row = 12, .col = 7, .text = massone87Label, .heading = true},
                 valueLine(
                     13, "approximate solution  = ", [] { return double{pPhgApprox.value()}; }, "P",
                     "kbar"),
                 {.row = 15, .col = 7, .text = massone89Label, .heading = true},
                 valueLine(
                     16, "with Coesite P (kbar) = ", [] { return double{pPhgCoe.value()}; },
                     "P coesite", "kbar"),
                 valueLine(
                     17, "with Quartz  P (kbar) = ", [] { return double{pressKbar.value()}; },
                     "P quartz", "kbar")},
       .waitChars = 2}};
  return pages;
}

void phengiteBarometer() {
  evaluatePhengiteBarometer();
  showResultPages(phengiteBarometerPages());
}

}  // namespace korvane
