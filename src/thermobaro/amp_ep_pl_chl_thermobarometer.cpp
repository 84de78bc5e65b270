/*
 * Computes two element ratios and shows them on one result page. The epidote ratio has its own
 * step, which must run before the page is shown; the amphibole ratio is computed on the way to the
 * page.
 */
#include "thermobaro/amp_ep_pl_chl_thermobarometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/amphibole.hpp"
#include "platform/cp437.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// The calibration heading: shown on the page and recorded in the
// calculation's calibration trail.
constexpr const char* maruyamaLabel = "Maruyama et al. (1986)";

std::string pointNamesText() {
  return ampPointName + cp437("  Epidote Pt: ") + epPointName;
}

}  // namespace

void computeEpidotePistacite() {
  // Al alone is the divisor: 0.8 Fe3 and 2.0 Al give 0.4, not 0.8 / 2.8 = 0.286.
  xPistEp = epFe3 / epAl;
}

void evaluateAmpEpPlChlThermobarometer() {
  calibrationStep(maruyamaLabel);
  xGlnAmp = ampFe3M2 / ampAlVI;
}

const ResultPages& ampEpPlChlThermobarometerPages() {
  static const ResultPages pages{
      {.frameTop = 8,
       .frameBodyRows = 7,
       .title = "AMP-EP-PL-CHL GEOTHERMOBAROMETER",
       .lines = {pointLine(12, "Amphibole Pt: ", pointNamesText), headingLine(14, maruyamaLabel),
                 valueLine(15, 10, "XGln  Amp  = ", "XGln", "", "#####.###", xGlnAmp),
                 valueLine(16, 10, "XPist Ep   = ", "XPist", "", "#####.###", xPistEp)},
       .waitChars = 2}};
  return pages;
}

void ampEpPlChlThermobarometer() {
  // Refreshes xGlnAmp but not xPistEp, which appears as computeEpidotePistacite last left it.
  evaluateAmpEpPlChlThermobarometer();
  showResultPages(ampEpPlChlThermobarometerPages());
}

}  // namespace korvane
