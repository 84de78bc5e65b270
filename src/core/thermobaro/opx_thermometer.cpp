#include "core/thermobaro/opx_thermometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/pyroxene.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* breyKohlerLabel = "Brey & Köhler (1990)  Ca-in-Opx";
constexpr const char* wittEickschenSeckLabel = "Witt-Eickschen & Seck (1991)  Al/Cr-in-Opx";

}  // namespace

void evaluateOpxThermometer(Evaluation& e) {
  // Witt-Eickschen & Seck (1991): calibrated directly in °C, no pressure term.
  e.trail.step(wittEickschenSeckLabel);
  e.tWES91AlCrInOpx = 636.54 + 2088.21 * e.xAlM1 + 14527.32 * e.xCrM1;
  // Brey & Köhler (1990): Ca cations of the orthopyroxene, T in K.
  e.trail.step(breyKohlerLabel);
  if (e.pxCa > 0) {
    e.tBK90CaInOpx = (6425 + 26.4 * e.pressKbar) / (1.843 - ln(e.pxCa)) - 273.15;
  } else {
    e.tBK90CaInOpx = Real(0);
  }
}

const ResultPages& opxThermometerPages() {
  static const ResultPages pages{
      {.frameTop = 7,
       .frameBodyRows = 9,
       .title = "OPX GEOTHERMOMETER",
       .lines = {pointLine(11, "Orthopyroxene Pt: ", {{"", MineralCode::OPX}}),
                 pressureLine(12, 10, "P (kbar)     = ", &Evaluation::pressKbar),
                 headingLine(14, breyKohlerLabel),
                 temperatureLine(15, 10, "T (ºC) ±26ºC = ", &Evaluation::tBK90CaInOpx),
                 headingLine(16, wittEickschenSeckLabel),
                 temperatureLine(17, 10, "T (ºC)       = ", &Evaluation::tWES91AlCrInOpx)},
       .waitChars = 2}};
  return pages;
}

}  // namespace korvane
