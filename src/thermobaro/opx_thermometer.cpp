#include "thermobaro/opx_thermometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/pyroxene.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* breyKohlerLabel = "Brey & Köhler (1990)  Ca-in-Opx";
constexpr const char* wittEickschenSeckLabel = "Witt-Eickschen & Seck (1991)  Al/Cr-in-Opx";

std::string pointName() {
  return opxPointName;
}

}  // namespace

void evaluateOpxThermometer() {
  // Witt-Eickschen & Seck (1991): calibrated directly in °C, no pressure term.
  calibrationStep(wittEickschenSeckLabel);
  tWES91AlCrInOpx = 636.54 + 2088.21 * xAlM1 + 14527.32 * xCrM1;
  // Brey & Köhler (1990): Ca cations of the orthopyroxene, T in K.
  calibrationStep(breyKohlerLabel);
  if (pxCa > 0) {
    tBK90CaInOpx = (6425 + 26.4 * pressKbar) / (1.843 - ln(pxCa)) - 273.15;
  } else {
    tBK90CaInOpx = Real(0);
  }
}

const ResultPages& opxThermometerPages() {
  static const ResultPages pages{
      {.frameTop = 7,
       .frameBodyRows = 9,
       .title = "OPX GEOTHERMOMETER",
       .lines = {pointLine(11, "Orthopyroxene Pt: ", pointName),
                 pressureLine(12, 10, "P (kbar)     = ", pressKbar),
                 headingLine(14, breyKohlerLabel),
                 temperatureLine(15, 10, "T (ºC) ±26ºC = ", tBK90CaInOpx),
                 headingLine(16, wittEickschenSeckLabel),
                 temperatureLine(17, 10, "T (ºC)       = ", tWES91AlCrInOpx)},
       .waitChars = 2}};
  return pages;
}

void opxThermometer() {
  evaluateOpxThermometer();
  showResultPages(opxThermometerPages());
}

}  // namespace korvane
