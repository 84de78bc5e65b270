#include "thermobaro/amp_pl_thermometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/amphibole.hpp"
#include "models/plagioclase.hpp"
#include "platform/cp437.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* spearLabel = "Spear (1980)";
constexpr const char* plyusninaLabel = "Plyusnina (1982)";
constexpr const char* blundyHollandLabel = "Blundy & Holland (1990)";
constexpr const char* fershtaterLabel = "Fershtater (1991)";

std::string pointLine() {
  return ampPointName + cp437("  Plagioclase Pt: ") + plPointName;
}

ResultLine valueLine(int row,
                     const char* text,
                     double (*get)(),
                     const char* format,
                     const char* quantity,
                     const char* unit = "") {
  return {.row = row,
          .col = 10,
          .text = text,
          .value = get,
          .format = format,
          .quantity = quantity,
          .unit = unit};
}

ResultLine headingLine(int row, const char* text) {
  return {.row = row, .col = 7, .text = text, .heading = true};
}

}  // namespace

void evaluateAmpPlThermometer() {
  calibrationStep(spearLabel);
  lnXAnXAb = ln(xAn / xAb);
  lnCaNaM4 = ln(ampCaM4 / ampNaM4);
  calibrationStep(plyusninaLabel);
  ampAlTotal = ampAlVI + ampAlIV;
  calibrationStep(fershtaterLabel);
  alSiAmp = ampAlTotal / (4 + ampSiT1);
  alSiPl = plAl / plSi;
  // Blundy & Holland (1990), edenite + 4 quartz = tremolite + albite
  calibrationStep(blundyHollandLabel);
  siRatioBH = (ampSi - 4) / (8 - ampSi);
  kBH90 = xAb * siRatioBH;
  if (xAb >= 0.5) {
    yAbBH = Real(0);
  } else {
    yAbBH = -8.06 + 25.5 * sq(1 - xAb);
  }
  lnKBH90 = ln(kBH90);
  tBH90 = (0.677 * pressKbar - 48.98 + yAbBH) / (-0.0429 - 0.008314 * lnKBH90) - 273.15;
}

const ResultPages& ampPlThermometerPages() {
  static const ResultPages pages{
      {.frameTop = 2,
       .frameBodyRows = 17,
       .title = "AMP-PL GEOTHERMOMETER",
       .lines = {{.row = 6, .col = 5, .text = "Amphibole Pt: ", .dynamicText = pointLine},
                 valueLine(
                     7, "P (kbar)       = ", [] { return double{pressKbar.value()}; }, "#####.##",
                     "P", "kbar"),
                 headingLine(9, spearLabel),
                 valueLine(
                     10, "Ln (XAn/XAb)   = ", [] { return double{lnXAnXAb.value()}; }, "####.###",
                     "ln(XAn/XAb)"),
                 valueLine(
                     11, "Ln (CaM4/NaM4) = ", [] { return double{lnCaNaM4.value()}; }, "####.###",
                     "ln(CaM4/NaM4)"),
                 headingLine(12, plyusninaLabel),
                 valueLine(
                     13, "Ca Pl          = ", [] { return double{plCa.value()}; }, "####.###",
                     "Ca Pl"),
                 valueLine(
                     14, "ΣAl Amp        = ", [] { return double{ampAlTotal.value()}; }, "####.###",
                     "ΣAl Amp"),
                 headingLine(15, blundyHollandLabel),
                 valueLine(
                     16, "Ln Kd          = ", [] { return double{lnKBH90.value()}; }, "#####.###",
                     "lnKd"),
                 valueLine(
                     17, "T (ºC)         = ", [] { return double{tBH90.value()}; }, "#####.##", "T",
                     "°C"),
                 headingLine(18, fershtaterLabel),
                 valueLine(
                     19, "[ Al/Si ] Pl   = ", [] { return double{alSiPl.value()}; }, "#####.###",
                     "Al/Si Pl"),
                 valueLine(
                     20, "[ Al/Si ] Amp  = ", [] { return double{alSiAmp.value()}; }, "#####.###",
                     "Al/Si Amp")},
       .waitChars = 2}};
  return pages;
}

void ampPlThermometer() {
  evaluateAmpPlThermometer();
  showResultPages(ampPlThermometerPages());
}

}  // namespace korvane
