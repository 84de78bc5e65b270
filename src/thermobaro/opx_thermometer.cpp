#include "thermobaro/opx_thermometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/pyroxene.hpp"

namespace korvane {
namespace {

std::string pointName() {
  return opxPointName;
}

ResultLine temperatureLine(int row, const char* text, double (*get)()) {
  return {.row = row,
          .col = 10,
          .text = text,
          .value = get,
          .format = "#####.##",
          .quantity = "T",
          .unit = "°C"};
}

}  // namespace

void evaluateOpxThermometer() {
  // Witt-Eickschen & Seck (1991): calibrated directly in °C, no pressure term.
  tWES91AlCrInOpx = 636.54 + 2088.21 * xAlM1 + 14527.32 * xCrM1;
  // Brey & Köhler (1990): Ca cations of the orthopyroxene, T in K.
  tBK90CaInOpx = Real(0);
  if (pxCa > 0) {
    tBK90CaInOpx = (6425 + 26.4 * pressKbar) / (1.843 - ln(pxCa)) - 273.15;
  }
}

const ResultPages& opxThermometerPages() {
  static const ResultPages pages{
      {.frameTop = 7,
       .frameBodyRows = 9,
       .title = "OPX GEOTHERMOMETER",
       .lines = {{.row = 11, .col = 5, .text = "Orthopyroxene Pt: ", .dynamicText = pointName},
                 {.row = 12,
                  .col = 10,
                  .text = "P (kbar)     = ",
                  .value = [] { return double{pressKbar.value()}; },
                  .format = "#####.##",
                  .quantity = "P",
                  .unit = "kbar"},
                 {.row = 14, .col = 7, .text = "Brey & Köhler (1990)  Ca-in-Opx", .heading = true},
                 temperatureLine(15,
                                 "T (ºC) ±26ºC = ", [] { return double{tBK90CaInOpx.value()}; }),
                 {.row = 16,
                  .col = 7,
                  .text = "Witt-Eickschen & Seck (1991)  Al/Cr-in-Opx",
                  .heading = true},
                 temperatureLine(
                     17, "T (ºC)       = ", [] { return double{tWES91AlCrInOpx.value()}; })},
       .waitChars = 2}};
  return pages;
}

void opxThermometer() {
  evaluateOpxThermometer();
  showResultPages(opxThermometerPages());
}

}  // namespace korvane
