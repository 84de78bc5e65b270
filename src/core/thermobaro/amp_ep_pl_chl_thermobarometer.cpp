/*
 * Forms one Fe³⁺/Al ratio for the epidote and one for the amphibole and defines the page that
 * shows both, without deriving a temperature or pressure. The ratios come from separate functions,
 * and both must have run for the page to be complete.
 */
#include "core/thermobaro/amp_ep_pl_chl_thermobarometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/amphibole.hpp"

namespace korvane {
namespace {

// The calibration heading: shown on the page and recorded in the
// calculation's calibration trail.
constexpr const char* maruyamaLabel = "Maruyama et al. (1986)";

}  // namespace

void computeEpidotePistacite(Evaluation& e) {
  // The divisor is Al alone: 0.8 Fe³⁺ and 2.2 Al give 0.364, not the 0.267 of a share in their
  // sum.
  e.xPistEp = e.epFe3 / e.epAl;
}

void evaluateAmpEpPlChlThermobarometer(Evaluation& e) {
  e.trail.step(maruyamaLabel);
  e.xGlnAmp = e.ampFe3M2 / e.ampAlVI;
}

const ResultPages& ampEpPlChlThermobarometerPages() {
  static const ResultPages pages{
      {.frameTop = 8,
       .frameBodyRows = 7,
       .title = "AMP-EP-PL-CHL GEOTHERMOBAROMETER",
       .lines = {pointLine(12, "Amphibole Pt: ",
                           {{"", MineralCode::AMP}, {"  Epidote Pt: ", MineralCode::EP}}),
                 headingLine(14, maruyamaLabel),
                 valueLine(15, 10, "XGln  Amp  = ", "XGln", "", "#####.###", &Evaluation::xGlnAmp),
                 valueLine(16, 10, "XPist Ep   = ", "XPist", "", "#####.###",
                           &Evaluation::xPistEp)},
       .waitChars = 2}};
  return pages;
}

}  // namespace korvane
