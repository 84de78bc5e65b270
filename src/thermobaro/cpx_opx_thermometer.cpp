/*
 * Computes two-pyroxene temperatures from end-member activities, Ca and Na contents and Fe
 * fractions, then shows them on two pages. The entry evaluation first stores one enstatite ln KD
 * and builds the Fe fractions, which the calibration groups then share. Results travel to the
 * pages through globals, so evaluation has to precede display. Pressure enters only the Bertrand &
 * Mercier and Brey & Köhler formulas.
 */
#include "thermobaro/cpx_opx_thermometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "platform/cp437.hpp"
#include "thermobaro/conversions.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the pages and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* woodBannoLabel = "Wood & Banno (1973)";
constexpr const char* nehruWyllieLabel = "Nehru & Wyllie (1974)";
constexpr const char* herzbergChapmanLabel = "Herzberg & Chapman (1976)";
constexpr const char* bertrandMercierLabel = "Bertrand & Mercier (1985/86)";
constexpr const char* wellsLabel = "Wells (1977)";
constexpr const char* breyKohlerLabel = "Brey & Köhler (1990)";

// Fe2+/(Mg + Fe2+) of each pyroxene.
struct FeFractions {
  Single cpx, opx;
};

// Wood & Banno (1973), Nehru & Wyllie (1974) at 30 kbar and Herzberg &
// Chapman (1976) at 12 and 16 kbar, all from the enstatite partitioning.
void evaluateEnstatitePartitioning(const FeFractions& xFe) {
  // Read from the global that evaluateCpxOpxThermometer fills first; called on its own, this
  // function would use the value of an earlier calculation.
  const Real lnKd = lnKdEnCpxOpx;
  calibrationStep(woodBannoLabel);
  // The quotient is in kelvin before celsius converts it. With lnKd -2 and xFe.opx 0.2 the
  // denominator is -3.375 - 4.6 = -7.975, giving 1279 K or 1006 °C.
  tWB73CpxOpx = celsius(-10202 / ((lnKd - 7.65 * xFe.opx + 3.88 * sq(xFe.opx)) - 4.6));
  calibrationStep(nehruWyllieLabel);
  // The negative numerator needs a negative denominator, so lnKd must stay below 1.72; -2 gives
  // 1346 K.
  tNW74CpxOpx30kbar = celsius(-5006 / (lnKd - 1.72));
  calibrationStep(herzbergChapmanLabel);
  tHC76CpxOpx12kbar = celsius(-8392 / (lnKd - 3.64));
  tHC76CpxOpx16kbar = celsius(-8494 / (lnKd - 3.58));
}

// Bertrand & Mercier (1985/86): the single-clinopyroxene temperature, then
// the two-pyroxene temperature from the Ca numbers. When the Fe correction
// pushes the clinopyroxene Ca number to 1 or above it is dropped.
void evaluateBertrandMercier(const FeFractions& xFe) {
  calibrationStep(bertrandMercierLabel);
  const Real p = pressKbar;
  // Needs cpxXCaM2 below 1 for the logarithm. At 20 kbar and 0.8, 34605 / 22.80 gives 1518 K,
  // about 1245 °C.
  tBM85SingleCpx = celsius((33696 + 45.45 * p) /
                           (17.61 - 8.314 * ln((1 - cpxXCaM2) / 0.95) - 12.13 * sq(cpxXCaM2)));
  // Depends on tBM85SingleCpx from the statement above, so the two cannot be swapped. cpxXNaM2
  // must not be 1.
  caNumberCpxBM85 = xFe.cpx * (-0.77 + tBM85SingleCpx / 1000) + cpxXCaM2 / (1 - cpxXNaM2);
  caNumberOpxBM85 = opxXCaM2 / (1 - opxXNaM2);
  // The logarithm of 1 - Ca number below needs a value under 1. For example, Ca 0.9 and Na 0.05
  // give 0.947; an Fe correction of 0.066 lifts it to 1.013, so 0.947 is used. That fallback is
  // below 1 only while Ca and Na on M2 sum to less than 1.
  if (!(caNumberCpxBM85 < 1)) {
    caNumberCpxBM85 = cpxXCaM2 / (1 - cpxXNaM2);
  }
  // Ca numbers of 0.8 and 0.04 give -1.609 + 0.041 = -1.569; at 20 kbar the temperature is then
  // 37071 / 24.58 = 1508 K.
  const Single caRatio = ln(1 - caNumberCpxBM85) - ln(1 - caNumberOpxBM85);
  tBM85CpxOpx =
      celsius((36273 + 39.9 * p) / (19.31 - 8.314 * caRatio - 12.15 * sq(caNumberCpxBM85)));
}

// Wells (1977): T = 7341/(3.355 + 2.44·XFe(Opx) − ln K), K the enstatite
// partitioning.
void evaluateWells(const FeFractions& xFe) {
  calibrationStep(wellsLabel);
  // The logarithm is subtracted here, so numerator and denominator are both positive: ln K -2 and
  // xFe.opx 0.2 give 7341 / 5.843 = 1256 K.
  tWells77CpxOpx = celsius(7341 / (3.355 + 2.44 * xFe.opx - lnKdEnCpxOpx));
}

// Brey & Köhler (1990): Ca partitioning with Ca/(1 − Na) of each pyroxene,
// and Na partitioning when both pyroxenes carry Na.
void evaluateBreyKohler(const FeFractions& xFe) {
  calibrationStep(breyKohlerLabel);
  const Real p = pressKbar;
  Single caCpx;
  // Guards the division by cpxNa. Without Na the Ca content is used uncorrected, and a D Na of 0
  // tells the last step to skip the Na temperature.
  if (cpxNa > 0) {
    caCpx = cpxCa / (1 - cpxXNaM2);
    dNaBK90CpxOpx = opxNa / cpxNa;
  } else {
    caCpx = cpxCa;
    dNaBK90CpxOpx = Real(0);
  }
  Single caOpx;
  if (opxNa > 0) {
    caOpx = opxCa / (1 - opxXNaM2);
  } else {
    caOpx = opxCa;
  }
  // Both corrected Ca values must be below 1.
  lnKdBK90CpxOpx = ln(1 - caCpx) - ln(1 - caOpx);
  // The logarithm is squared, so its sign has no effect on the temperature.
  tBK90CaCpxOpx = celsius(((126.3 * xFe.cpx + 24.9) * p + 23664) /
                          (sq(lnKdBK90CpxOpx) + 13.38 + 11.59 * xFe.opx));
  // D Na is also 0 when only the orthopyroxene lacks Na, and its logarithm would fail. The stored
  // 0 means no result, not 0 °C. For D Na 0.1 at 20 kbar, 36230 / 25.10 gives 1443 K.
  if (dNaBK90CpxOpx > 0) {
    tBK90NaCpxOpx = celsius((35000 + 61.5 * p) / (19.8 + sq(ln(dNaBK90CpxOpx))));
  } else {
    tBK90NaCpxOpx = Real(0);
  }
}

std::string cpxOpxPointNames() {
  return cpxPointName + cp437("  Orthopyroxene Pt: ") + opxPointName;
}

// The first three calibrations repeat the same ln KD under their own headings, because they share
// lnKdEnCpxOpx.
ResultPage enstatitePage() {
  return {.frameTop = 2,
          .frameBodyRows = 15,
          .title = "CPX-OPX GEOTHERMOMETER (1)",
          .lines =
              {
                  pointLine(5, "Clinopyroxene Pt: ", cpxOpxPointNames),
                  pressureLine(6, 10, "P (kbar)          = ", pressKbar),
                  headingLine(8, woodBannoLabel),
                  lnKLine(9, 10, "Ln Kd             = ", lnKdEnCpxOpx),
                  temperatureLine(10, 10, "T (ºC)            = ", "#######.##", tWB73CpxOpx),
                  headingLine(11, nehruWyllieLabel),
                  lnKLine(12, 10, "Ln Kd             = ", lnKdEnCpxOpx),
                  temperatureLine(13, 10, "T (ºC) at 30 kbar = ", "#######.##", tNW74CpxOpx30kbar),
                  headingLine(14, herzbergChapmanLabel),
                  lnKLine(15, 10, "Ln Kd             = ", lnKdEnCpxOpx),
                  temperatureLine(16, 10, "T (ºC) at 12 kbar = ", "#######.##", tHC76CpxOpx12kbar),
                  temperatureLine(17, 10, "T (ºC) at 16 kbar = ", "#######.##", tHC76CpxOpx16kbar),
                  headingLine(18, wellsLabel),
                  temperatureLine(19, 10, "T (ºC) for Opx    = ", "#######.##", tWells77CpxOpx),
              },
          .waitChars = 2};
}

// The texts at column 45 share a row with a temperature and tell apart results that carry nearly
// the same label.
ResultPage calciumSodiumPage() {
  return {
      .frameTop = 2,
      .frameBodyRows = 14,
      .title = "CPX-OPX GEOTHERMOMETER (& 2)",
      .lines =
          {
              pointLine(5, "Clinopyroxene Pt: ", cpxOpxPointNames),
              pressureLine(6, 10, "P (kbar)          = ", pressKbar),
              headingLine(8, bertrandMercierLabel),
              temperatureLine(9, 10, "T (ºC)            = ", "#######.##", tBM85SingleCpx),
              textLine(9, 45, "Single Cpx Geothermometer"),
              valueLine(10, 10, "Ca# Cpx           = ", "Ca# Cpx", "", "#######.##",
                        caNumberCpxBM85),
              valueLine(11, 10, "Ca# Opx           = ", "Ca# Opx", "", "#######.##",
                        caNumberOpxBM85),
              temperatureLine(12, 10, "T (ºC)            = ", "#######.##", tBM85CpxOpx),
              headingLine(14, breyKohlerLabel),
              valueLine(15, 10, "Ln Kd             = ", "lnKd", "", "######.###", lnKdBK90CpxOpx),
              temperatureLine(16, 10, "T (ºC) ± 15ºC     = ", "#######.##", tBK90CaCpxOpx),
              textLine(16, 45, "Ca partitioning"),
              valueLine(17, 10, "D Na              = ", "D Na", "", "#######.##", dNaBK90CpxOpx),
              temperatureLine(18, 10, "T (ºC) ± 56ºC     = ", "#######.##", tBK90NaCpxOpx),
              textLine(18, 45, "Na partitioning"),
          },
      .waitChars = 2};
}

}  // namespace

void evaluateCpxOpxThermometer() {
  // Has to run before the calibration groups, two of which read it from the global. Both enstatite
  // activities must be positive.
  lnKdEnCpxOpx = ln(cpxAEn) - ln(opxAEn);
  // Each pyroxene needs some Mg or Fe2+, or the division has a zero denominator.
  const FeFractions xFe{.cpx = cpxFe2 / (cpxMg + cpxFe2), .opx = opxFe2 / (opxMg + opxFe2)};
  evaluateEnstatitePartitioning(xFe);
  evaluateBertrandMercier(xFe);
  evaluateWells(xFe);
  evaluateBreyKohler(xFe);
}

const ResultPages& cpxOpxThermometerPages() {
  // Both pages are built on the first call and the same object is returned afterwards; the point
  // names are passed as a function, so they are not fixed here.
  static const ResultPages pages{enstatitePage(), calciumSodiumPage()};
  return pages;
}

void cpxOpxThermometer() {
  evaluateCpxOpxThermometer();
  showResultPages(cpxOpxThermometerPages());
}

}  // namespace korvane
