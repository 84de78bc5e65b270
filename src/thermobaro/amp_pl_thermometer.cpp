/*
 * Turns amphibole and plagioclase site data into four sets of ratios and one temperature, held in
 * globals that the result page names. The composition inputs, xAn, xAb and pressKbar must be set
 * before evaluation, and evaluation must come before display. Steps follow the calibration trail,
 * which takes Fershtater before Blundy & Holland, while the page lists them the other way round.
 */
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

std::string pointNamesText() {
  return ampPointName + cp437("  Plagioclase Pt: ") + plPointName;
}

}  // namespace

void evaluateAmpPlThermometer() {
  calibrationStep(spearLabel);
  lnXAnXAb = ln(xAn / xAb);
  lnCaNaM4 = ln(ampCaM4 / ampNaM4);
  calibrationStep(plyusninaLabel);
  ampAlTotal = ampAlVI + ampAlIV;
  calibrationStep(fershtaterLabel);
  // Needs ampAlTotal from above. Silicon is counted as four plus the T1 part: Al 2.3 with ampSiT1
  // 2.5 gives 2.3 / 6.5 = 0.354.
  alSiAmp = ampAlTotal / (4 + ampSiT1);
  alSiPl = plAl / plSi;
  // Blundy & Holland (1990), edenite + 4 quartz = tremolite + albite
  calibrationStep(blundyHollandLabel);
  // Must be positive for the logarithm below, so ampSi has to lie strictly between 4 and 8; 6.5
  // gives 2.5 / 1.5 = 1.667.
  siRatioBH = (ampSi - 4) / (8 - ampSi);
  kBH90 = xAb * siRatioBH;
  // The term is not continuous: exactly 0.5 gives 0, just below it about -1.69, and 0.3 gives
  // 4.435.
  if (xAb >= 0.5) {
    yAbBH = Real(0);
  } else {
    yAbBH = -8.06 + 25.5 * sq(1 - xAb);
  }
  lnKBH90 = ln(kBH90);
  // At 5 kbar with kBH90 1.1667 and yAbBH 0, -45.595 / -0.04418 is 1032 K, or 759 °C.
  tBH90 = (0.677 * pressKbar - 48.98 + yAbBH) / (-0.0429 - 0.008314 * lnKBH90) - 273.15;
}

const ResultPages& ampPlThermometerPages() {
  static const ResultPages pages{
      {.frameTop = 2,
       .frameBodyRows = 17,
       .title = "AMP-PL GEOTHERMOMETER",
       .lines = {pointLine(6, "Amphibole Pt: ", pointNamesText),
                 pressureLine(7, 10, "P (kbar)       = ", pressKbar), headingLine(9, spearLabel),
                 valueLine(10, 10, "Ln (XAn/XAb)   = ", "ln(XAn/XAb)", lnXAnXAb),
                 valueLine(11, 10, "Ln (CaM4/NaM4) = ", "ln(CaM4/NaM4)", lnCaNaM4),
                 headingLine(12, plyusninaLabel),
                 valueLine(13, 10, "Ca Pl          = ", "Ca Pl", plCa),
                 valueLine(14, 10, "ΣAl Amp        = ", "ΣAl Amp", ampAlTotal),
                 headingLine(15, blundyHollandLabel), lnKLine(16, 10, "Ln Kd          = ", lnKBH90),
                 temperatureLine(17, 10, "T (ºC)         = ", tBH90),
                 headingLine(18, fershtaterLabel),
                 valueLine(19, 10, "[ Al/Si ] Pl   = ", "Al/Si Pl", "", "#####.###", alSiPl),
                 valueLine(20, 10, "[ Al/Si ] Amp  = ", "Al/Si Amp", "", "#####.###", alSiAmp)},
       .waitChars = 2}};
  return pages;
}

void ampPlThermometer() {
  evaluateAmpPlThermometer();
  showResultPages(ampPlThermometerPages());
}

}  // namespace korvane
