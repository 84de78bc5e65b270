/*
 * Derives the amphibole and plagioclase ratios for four calibrations, turns one of them into a
 * temperature, and defines the page that shows the results. The inputs are site occupancies,
 * cation counts and a pressure already held in the Evaluation, and the results go back into it for
 * the page lines to read. Within the evaluation, the total Al must be summed before the Al/Si
 * ratio that uses it.
 */
#include "core/thermobaro/amp_pl_thermometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/amphibole.hpp"
#include "core/models/plagioclase.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* spearLabel = "Spear (1980)";
constexpr const char* plyusninaLabel = "Plyusnina (1982)";
constexpr const char* blundyHollandLabel = "Blundy & Holland (1990)";
constexpr const char* fershtaterLabel = "Fershtater (1991)";

}  // namespace

void evaluateAmpPlThermometer(Evaluation& e) {
  e.trail.step(spearLabel);
  e.lnXAnXAb = ln(e.xAn / e.xAb);
  e.lnCaNaM4 = ln(e.ampCaM4 / e.ampNaM4);
  e.trail.step(plyusninaLabel);
  e.ampAlTotal = e.ampAlVI + e.ampAlIV;
  // This step comes before Blundy & Holland, so the trail's order differs from the page, where
  // Fershtater stands last.
  e.trail.step(fershtaterLabel);
  e.alSiAmp = e.ampAlTotal / (4 + e.ampSiT1);
  e.alSiPl = e.plAl / e.plSi;
  // Blundy & Holland (1990), edenite + 4 quartz = tremolite + albite
  e.trail.step(blundyHollandLabel);
  // For the logarithm below to be finite, ampSi must lie strictly between 4 and 8 and xAb must be
  // above zero. An ampSi of 6.5 gives 2.5 / 1.5 = 1.667.
  e.siRatioBH = (e.ampSi - 4) / (8 - e.ampSi);
  e.kBH90 = e.xAb * e.siRatioBH;
  // The plagioclase term applies to compositions below half albite: at xAb = 0.3 it is -8.06 +
  // 25.5 × 0.49 = 4.435.
  if (e.xAb >= 0.5) {
    e.yAbBH = Real(0);
  } else {
    e.yAbBH = -8.06 + 25.5 * sq(1 - e.xAb);
  }
  e.lnKBH90 = ln(e.kBH90);
  // The quotient is in kelvin. With 5 kbar, xAb = 0.7 and ampSi = 6.5, ln K is 0.154 and the
  // result is -45.595 / -0.04418 = 1032 K, or about 759 °C.
  e.tBH90 = (0.677 * e.pressKbar - 48.98 + e.yAbBH) / (-0.0429 - 0.008314 * e.lnKBH90) - 273.15;
}

const ResultPages& ampPlThermometerPages() {
  static const ResultPages pages{
      {.frameTop = 2,
       .frameBodyRows = 17,
       .title = "AMP-PL GEOTHERMOMETER",
       .lines = {pointLine(6, "Amphibole Pt: ",
                           {{"", MineralCode::AMP}, {"  Plagioclase Pt: ", MineralCode::PL}}),
                 pressureLine(7, 10, "P (kbar)       = ", &Evaluation::pressKbar),
                 headingLine(9, spearLabel),
                 valueLine(10, 10, "Ln (XAn/XAb)   = ", "ln(XAn/XAb)", &Evaluation::lnXAnXAb),
                 valueLine(11, 10, "Ln (CaM4/NaM4) = ", "ln(CaM4/NaM4)", &Evaluation::lnCaNaM4),
                 headingLine(12, plyusninaLabel),
                 valueLine(13, 10, "Ca Pl          = ", "Ca Pl", &Evaluation::plCa),
                 valueLine(14, 10, "ΣAl Amp        = ", "ΣAl Amp", &Evaluation::ampAlTotal),
                 headingLine(15, blundyHollandLabel),
                 lnKLine(16, 10, "Ln Kd          = ", &Evaluation::lnKBH90),
                 temperatureLine(17, 10, "T (ºC)         = ", &Evaluation::tBH90),
                 headingLine(18, fershtaterLabel),
                 valueLine(19, 10, "[ Al/Si ] Pl   = ", "Al/Si Pl", "", "#####.###",
                           &Evaluation::alSiPl),
                 valueLine(20, 10, "[ Al/Si ] Amp  = ", "Al/Si Amp", "", "#####.###",
                           &Evaluation::alSiAmp)},
       .waitChars = 2}};
  return pages;
}

}  // namespace korvane
