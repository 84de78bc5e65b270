#include "core/thermobaro/grt_ilm_thermometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/garnet.hpp"
#include "core/models/ilmenite.hpp"
#include "core/thermobaro/conversions.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* pownceby87Label = "Pownceby et al. (1987)";
constexpr const char* pownceby91Label = "Pownceby et al. (1991)";

// Pownceby et al. (1987), with the gas constant in calories.
Real pownceby87(Evaluation& e, Real lnKd) {
  const Single numerator = -4089 + 420 * (2 * e.xMnIlm - 1) - 77 * (2 * e.xSps - 1);
  const Single denominator = lnKd * (-e.gasR / 4.184) - 1.44;
  return numerator / denominator;
}

// Pownceby et al. (1991), with the gas constant in joules.
Real pownceby91(Evaluation& e, Real lnKd) {
  const Single numerator =
      14918 - 2200 * (2 * e.xMnIlm - 1) + 620 * (e.xSps - e.xAlm) - 972 * e.xGrs;
  const Single denominator = 4.38 + lnKd * e.gasR;
  return numerator / denominator;
}

}  // namespace

void evaluateGrtIlmThermometer(Evaluation& e) {
  // (Fe/Mn in ilmenite)/(Fe/Mn in garnet)
  e.lnKdGrtIlm = ln((e.xFeIlm * e.xSps) / (e.xMnIlm * e.xAlm));
  e.trail.step(pownceby87Label);
  e.tP87GrtIlm = celsius(pownceby87(e, e.lnKdGrtIlm));
  e.trail.step(pownceby91Label);
  e.tP91GrtIlm = celsius(pownceby91(e, e.lnKdGrtIlm));
}

const ResultPages& grtIlmThermometerPages() {
  static const ResultPages pages{ResultPage{
      .frameTop = 5,
      .frameBodyRows = 12,
      .title = "GRT-ILM GEOTHERMOMETER",
      .lines =
          {
              pointLine(9, "Garnet Pt: ",
                        {{"", MineralCode::GRT}, {"  Ilmenite Pt: ", MineralCode::ILM}}),
              lnKLine(11, 10, "Ln Kd  = ", &Evaluation::lnKdGrtIlm),
              headingLine(13, pownceby87Label),
              temperatureLine(14, 10, "T (ºC) = ", &Evaluation::tP87GrtIlm),
              headingLine(16, pownceby91Label),
              temperatureLine(17, 10, "T (ºC) = ", &Evaluation::tP91GrtIlm),
              textLine(18, 7, "cf. also graphical solution by Kress et al. (1985)"),
          },
      .waitChars = 2,
  }};
  return pages;
}

}  // namespace korvane
