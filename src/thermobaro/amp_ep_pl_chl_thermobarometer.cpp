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

std::string pointLine() {
  return ampPointName + cp437("  Epidote Pt: ") + epPointName;
}

ResultLine ratioLine(int row, const char* text, const char* quantity, double (*get)()) {
  return {.row = row,
          .col = 10,
          .text = text,
          .value = get,
          .format = "#####.###",
          .quantity = quantity,
          .unit = ""};
}

}  // namespace

void computeEpidotePistacite() {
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
       .lines = {{.row = 12, .col = 5, .text = "Amphibole Pt: ", .dynamicText = pointLine},
                 {.row = 14, .col = 7, .text = maruyamaLabel, .heading = true},
                 ratioLine(15, "XGln  Amp  = ", "XGln", [] { return double{xGlnAmp.value()}; }),
                 ratioLine(16, "XPist Ep   = ", "XPist", [] { return double{xPistEp.value()}; })},
       .waitChars = 2}};
  return pages;
}

void ampEpPlChlThermobarometer() {
  evaluateAmpEpPlChlThermobarometer();
  showResultPages(ampEpPlChlThermobarometerPages());
}

}  // namespace korvane
