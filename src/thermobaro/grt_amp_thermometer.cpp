#include "thermobaro/grt_amp_thermometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/amphibole.hpp"
#include "models/garnet.hpp"
#include "platform/cp437.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* grahamPowellLabel = "Graham & Powell (1984)";
constexpr const char* perchukLabel = "Perchuk et al. (1985)";

std::string pointNamesText() {
  return grtPointName + cp437("  Amphibole Pt: ") + ampPointName;
}

}  // namespace

void evaluateGrtAmpThermometer() {
  // An amphibole without Fe or Mg gives KD = 0, whose logarithm fails.
  if (ampXFe == Real(0) || ampXMg == Real(0)) {
    kdGrtAmp = Real(0);
  } else {
    kdGrtAmp = (xAlm / xPrp) / (ampXFe / ampXMg);
  }
  lnKdGrtAmp = ln(kdGrtAmp);
  // Graham & Powell (1984): the grossular content of the garnet enters the numerator.
  calibrationStep(grahamPowellLabel);
  tGP84 = (2880 + 3280 * xGrs) / (lnKdGrtAmp + 2.426) - 273.15;
  calibrationStep(perchukLabel);
  tP85 = 3330 / (lnKdGrtAmp + 2.333) - 273.15;
}

const ResultPages& grtAmpThermometerPages() {
  static const ResultPages pages{
      {.frameTop = 7,
       .frameBodyRows = 11,
       .title = "GRT-AMP GEOTHERMOMETER",
       .lines = {pointLine(11, "Garnet Pt: ", pointNamesText), headingLine(13, grahamPowellLabel),
                 lnKLine(14, 10, "Ln Kd  = ", lnKdGrtAmp),
                 temperatureLine(15, 10, "T (ºC) = ", tGP84), headingLine(17, perchukLabel),
                 lnKLine(18, 10, "Ln Kd  = ", lnKdGrtAmp),
                 temperatureLine(19, 10, "T (ºC) = ", tP85)},
       .waitChars = 2}};
  return pages;
}

void grtAmpThermometer() {
  evaluateGrtAmpThermometer();
  showResultPages(grtAmpThermometerPages());
}

}  // namespace korvane
