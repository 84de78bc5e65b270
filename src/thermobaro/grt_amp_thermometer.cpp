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

std::string pointLine() {
  return grtPointName + cp437("  Amphibole Pt: ") + ampPointName;
}

ResultLine lnKdLine(int row) {
  return {.row = row,
          .col = 10,
          .text = "Ln Kd  = ",
          .value = [] { return double{lnKdGrtAmp.value()}; },
          .format = "#####.###",
          .quantity = "lnKd",
          .unit = ""};
}

ResultLine temperatureLine(int row, double (*get)()) {
  return {.row = row,
          .col = 10,
          .text = "T (ºC) = ",
          .value = get,
          .format = "#####.##",
          .quantity = "T",
          .unit = "°C"};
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
       .lines = {{.row = 11, .col = 5, .text = "Garnet Pt: ", .dynamicText = pointLine},
                 {.row = 13, .col = 7, .text = grahamPowellLabel, .heading = true},
                 lnKdLine(14),
                 temperatureLine(15, [] { return double{tGP84.value()}; }),
                 {.row = 17, .col = 7, .text = perchukLabel, .heading = true},
                 lnKdLine(18),
                 temperatureLine(19, [] { return double{tP85.value()}; })},
       .waitChars = 2}};
  return pages;
}

void grtAmpThermometer() {
  evaluateGrtAmpThermometer();
  showResultPages(grtAmpThermometerPages());
}

}  // namespace korvane
