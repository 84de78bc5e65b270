#include "thermobaro/grt_ilm_thermometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/garnet.hpp"
#include "models/ilmenite.hpp"
#include "platform/cp437.hpp"
#include "thermobaro/conversions.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* pownceby87Label = "Pownceby et al. (1987)";
constexpr const char* pownceby91Label = "Pownceby et al. (1991)";

// Pownceby et al. (1987), with the gas constant in calories.
Real pownceby87(Real lnKd) {
  const Single numerator = -4089 + 420 * (2 * xMnIlm - 1) - 77 * (2 * xSps - 1);
  const Single denominator = lnKd * (-gasR / 4.184) - 1.44;
  return numerator / denominator;
}

// Pownceby et al. (1991), with the gas constant in joules.
Real pownceby91(Real lnKd) {
  const Single numerator = 14918 - 2200 * (2 * xMnIlm - 1) + 620 * (xSps - xAlm) - 972 * xGrs;
  const Single denominator = 4.38 + lnKd * gasR;
  return numerator / denominator;
}

std::string pointNamesLine() {
  return grtPointName + cp437("  Ilmenite Pt: ") + ilmPointName;
}

}  // namespace

void evaluateGrtIlmThermometer() {
  // (Fe/Mn in ilmenite)/(Fe/Mn in garnet)
  lnKdGrtIlm = ln((xFeIlm * xSps) / (xMnIlm * xAlm));
  calibrationStep(pownceby87Label);
  tP87GrtIlm = celsius(pownceby87(lnKdGrtIlm));
  calibrationStep(pownceby91Label);
  tP91GrtIlm = celsius(pownceby91(lnKdGrtIlm));
}

const ResultPages& grtIlmThermometerPages() {
  static const ResultPages pages{ResultPage{
      .frameTop = 5,
      .frameBodyRows = 12,
      .title = "GRT-ILM GEOTHERMOMETER",
      .lines =
          {
              pointLine(9, "Garnet Pt: ", pointNamesLine),
              lnKLine(11, 10, "Ln Kd  = ", lnKdGrtIlm),
              headingLine(13, pownceby87Label),
              temperatureLine(14, 10, "T (ºC) = ", tP87GrtIlm),
              headingLine(16, pownceby91Label),
              temperatureLine(17, 10, "T (ºC) = ", tP91GrtIlm),
              textLine(18, 7, "cf. also graphical solution by Kress et al. (1985)"),
          },
      .waitChars = 2,
  }};
  return pages;
}

void grtIlmThermometer() {
  evaluateGrtIlmThermometer();
  showResultPages(grtIlmThermometerPages());
}

}  // namespace korvane
