#include "thermobaro/jd_in_cpx_barometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/pyroxene.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Headings of the three pressures: shown on the page and recorded in the
// calculation's calibration trail as each one starts.
constexpr const char* pureJadeiteLabel = "100% Jadeite";
constexpr const char* orderedLabel = "Ordered Clinopyroxene";
constexpr const char* disorderedLabel = "Disordered two-site solution Clinopyroxene";

std::string pointName() {
  return cpxPointName;
}

}  // namespace

// Pure jadeite: P0 = 0.35 + 0.0265 t (kbar, t in °C). For a clinopyroxene
// the activity term R·T·ln a/ΔV is added, T in kelvin, ΔV = 1.734 J/bar,
// converted from bar to kbar.
void evaluateJdInCpxBarometer() {
  gasR = gasConstant;
  const Real r = gasR;
  const Real t = tempC;
  const Real activityScale = tempK * r / 1.734;
  calibrationStep(pureJadeiteLabel);
  pJd100H80 = 0.35 + 0.0265 * t;
  calibrationStep(orderedLabel);
  pJdOrderedH80 = pJd100H80 + ln(xAlM1) * activityScale / 1000;
  calibrationStep(disorderedLabel);
  pJdDisorderedH80 = pJd100H80 + ln(aJdH) * activityScale / 1000;
}

const ResultPages& jdInCpxBarometerPages() {
  static const ResultPages pages{
      {.frameTop = 3,
       .frameBodyRows = 13,
       .title = "Jd-content in Cpx GEOBAROMETER",
       .lines = {pointLine(7, "Clinopyroxene Pt: ", pointName),
                 temperatureLine(8, 7, "Temperature (ºC) :", tempC),
                 headingLine(10, "Holland (1979, 1980, 1983)"), headingLine(12, pureJadeiteLabel),
                 pressureLine(13, 10, "P  (kbar)  = ", pJd100H80), headingLine(14, orderedLabel),
                 pressureLine(15, 10, "P  (kbar)  = ", pJdOrderedH80),
                 headingLine(16, disorderedLabel),
                 pressureLine(17, 10, "P  (kbar)  = ", pJdDisorderedH80)},
       .waitChars = 2}};
  return pages;
}

void jdInCpxBarometer() {
  evaluateJdInCpxBarometer();
  showResultPages(jdInCpxBarometerPages());
}

}  // namespace korvane
