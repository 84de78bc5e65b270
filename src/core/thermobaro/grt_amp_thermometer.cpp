#include "core/thermobaro/grt_amp_thermometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/amphibole.hpp"
#include "core/models/garnet.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* grahamPowellLabel = "Graham & Powell (1984)";
constexpr const char* perchukLabel = "Perchuk et al. (1985)";

}  // namespace

void evaluateGrtAmpThermometer(Evaluation& e) {
  // An amphibole without Fe or Mg gives KD = 0, whose logarithm fails.
  if (e.ampXFe == Real(0) || e.ampXMg == Real(0)) {
    e.kdGrtAmp = Real(0);
  } else {
    e.kdGrtAmp = (e.xAlm / e.xPrp) / (e.ampXFe / e.ampXMg);
  }
  e.lnKdGrtAmp = ln(e.kdGrtAmp);
  // Graham & Powell (1984): the grossular content of the garnet enters the numerator.
  e.trail.step(grahamPowellLabel);
  e.tGP84 = (2880 + 3280 * e.xGrs) / (e.lnKdGrtAmp + 2.426) - 273.15;
  e.trail.step(perchukLabel);
  e.tP85 = 3330 / (e.lnKdGrtAmp + 2.333) - 273.15;
}

const ResultPages& grtAmpThermometerPages() {
  static const ResultPages pages{
      {.frameTop = 7,
       .frameBodyRows = 11,
       .title = "GRT-AMP GEOTHERMOMETER",
       .lines = {pointLine(11, "Garnet Pt: ",
                           {{"", MineralCode::GRT}, {"  Amphibole Pt: ", MineralCode::AMP}}),
                 headingLine(13, grahamPowellLabel),
                 lnKLine(14, 10, "Ln Kd  = ", &Evaluation::lnKdGrtAmp),
                 temperatureLine(15, 10, "T (ºC) = ", &Evaluation::tGP84),
                 headingLine(17, perchukLabel),
                 lnKLine(18, 10, "Ln Kd  = ", &Evaluation::lnKdGrtAmp),
                 temperatureLine(19, 10, "T (ºC) = ", &Evaluation::tP85)},
       .waitChars = 2}};
  return pages;
}

}  // namespace korvane
