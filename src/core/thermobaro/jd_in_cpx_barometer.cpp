#include "core/thermobaro/jd_in_cpx_barometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/pyroxene.hpp"

namespace korvane {
namespace {

// Headings of the three pressures: shown on the page and recorded in the
// calculation's calibration trail as each one starts.
constexpr const char* pureJadeiteLabel = "100% Jadeite";
constexpr const char* orderedLabel = "Ordered Clinopyroxene";
constexpr const char* disorderedLabel = "Disordered two-site solution Clinopyroxene";

}  // namespace

// Pure jadeite: P0 = 0.35 + 0.0265 t (kbar, t in °C). For a clinopyroxene
// the activity term R·T·ln a/ΔV is added, T in kelvin, ΔV = 1.734 J/bar,
// converted from bar to kbar.
void evaluateJdInCpxBarometer(Evaluation& e) {
  e.gasR = gasConstant;
  const Real r = e.gasR;
  const Real t = e.tempC;
  const Real activityScale = e.tempK * r / 1.734;
  e.trail.step(pureJadeiteLabel);
  e.pJd100H80 = 0.35 + 0.0265 * t;
  e.trail.step(orderedLabel);
  e.pJdOrderedH80 = e.pJd100H80 + ln(e.xAlM1) * activityScale / 1000;
  e.trail.step(disorderedLabel);
  e.pJdDisorderedH80 = e.pJd100H80 + ln(e.aJdH) * activityScale / 1000;
}

const ResultPages& jdInCpxBarometerPages() {
  static const ResultPages pages{
      {.frameTop = 3,
       .frameBodyRows = 13,
       .title = "Jd-content in Cpx GEOBAROMETER",
       .lines = {pointLine(7, "Clinopyroxene Pt: ", {{"", MineralCode::CPX}}),
                 temperatureLine(8, 7, "Temperature (ºC) :", &Evaluation::tempC),
                 headingLine(10, "Holland (1979, 1980, 1983)"), headingLine(12, pureJadeiteLabel),
                 pressureLine(13, 10, "P  (kbar)  = ", &Evaluation::pJd100H80),
                 headingLine(14, orderedLabel),
                 pressureLine(15, 10, "P  (kbar)  = ", &Evaluation::pJdOrderedH80),
                 headingLine(16, disorderedLabel),
                 pressureLine(17, 10, "P  (kbar)  = ", &Evaluation::pJdDisorderedH80)},
       .waitChars = 2}};
  return pages;
}

}  // namespace korvane
