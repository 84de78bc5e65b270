/*
 * Calculates temperatures for a clinopyroxene-orthopyroxene pair from several calibrations and
 * lays them out on two pages. The entry function first derives the enstatite log ratio and the Fe
 * fractions, then passes through one helper for each group of calibrations. The log ratio is
 * shared through the Evaluation by the enstatite calibrations, including Wells, while Bertrand &
 * Mercier and Brey & Köhler work from Ca, Na and the pressure. The formulas yield kelvin, and
 * celsius converts each result before it is stored.
 */
#include "core/thermobaro/cpx_opx_thermometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/thermobaro/conversions.hpp"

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
  // These are passed between the helpers as an argument and are not stored in the Evaluation.
  Single cpx, opx;
};

// Wood & Banno (1973), Nehru & Wyllie (1974) at 30 kbar and Herzberg &
// Chapman (1976) at 12 and 16 kbar, all from the enstatite partitioning.
void evaluateEnstatitePartitioning(Evaluation& e, const FeFractions& xFe) {
  const Real lnKd = e.lnKdEnCpxOpx;
  e.trail.step(woodBannoLabel);
  // The Opx Fe fraction corrects ln KD before the division. With ln KD = -1 and a fraction of 0.2,
  // the divisor is -2.375 - 4.6 = -6.975, which gives about 1190 °C.
  e.tWB73CpxOpx = celsius(-10202 / ((lnKd - 7.65 * xFe.opx + 3.88 * sq(xFe.opx)) - 4.6));
  e.trail.step(nehruWyllieLabel);
  e.tNW74CpxOpx30kbar = celsius(-5006 / (lnKd - 1.72));
  e.trail.step(herzbergChapmanLabel);
  // This pair and the Nehru & Wyllie value hold for the fixed pressures in their names, so
  // pressKbar has no effect on them. With ln KD = -2 the results are about 1215 °C at 12 kbar and
  // 1249 °C at 16 kbar.
  e.tHC76CpxOpx12kbar = celsius(-8392 / (lnKd - 3.64));
  e.tHC76CpxOpx16kbar = celsius(-8494 / (lnKd - 3.58));
}

// Bertrand & Mercier (1985/86): the single-clinopyroxene temperature, then
// the two-pyroxene temperature from the Ca numbers. When the Fe correction
// pushes the clinopyroxene Ca number to 1 or above it is dropped.
void evaluateBertrandMercier(Evaluation& e, const FeFractions& xFe) {
  e.trail.step(bertrandMercierLabel);
  const Real p = e.pressKbar;
  // The Ca occupancy must stay below 1 for the logarithm. At 20 kbar and an occupancy of 0.8, the
  // quotient is 34605 / 22.80, or about 1244.5 °C.
  e.tBM85SingleCpx = celsius(
      (33696 + 45.45 * p) / (17.61 - 8.314 * ln((1 - e.cpxXCaM2) / 0.95) - 12.13 * sq(e.cpxXCaM2)));
  // The Fe correction uses the temperature just stored, in °C, so that line must come first. It is
  // zero at 770 °C and raises the Ca number above that; the Opx number gets no such correction.
  e.caNumberCpxBM85 = xFe.cpx * (-0.77 + e.tBM85SingleCpx / 1000) + e.cpxXCaM2 / (1 - e.cpxXNaM2);
  e.caNumberOpxBM85 = e.opxXCaM2 / (1 - e.opxXNaM2);
  // The logarithm below needs a Ca number under 1. With an Fe fraction of 0.3 at 1270 °C the
  // correction is 0.15, which would lift 0.9 to 1.05, so 0.9 is used instead. The replacement
  // overwrites the field, and the page therefore shows the value that entered the temperature.
  if (!(e.caNumberCpxBM85 < 1)) {
    e.caNumberCpxBM85 = e.cpxXCaM2 / (1 - e.cpxXNaM2);
  }
  const Single caRatio = ln(1 - e.caNumberCpxBM85) - ln(1 - e.caNumberOpxBM85);
  // The clinopyroxene Ca number enters twice, in the log ratio and in the squared term, so both
  // must see the value left by the check above.
  e.tBM85CpxOpx =
      celsius((36273 + 39.9 * p) / (19.31 - 8.314 * caRatio - 12.15 * sq(e.caNumberCpxBM85)));
}

// Wells (1977): T = 7341/(3.355 + 2.44·XFe(Opx) − ln K), K the enstatite
// partitioning.
void evaluateWells(Evaluation& e, const FeFractions& xFe) {
  e.trail.step(wellsLabel);
  // Takes the same ln KD as the other enstatite calibrations. With ln KD = -2 and an Opx Fe
  // fraction of 0.2, the divisor is 5.843 and the result about 983 °C.
  e.tWells77CpxOpx = celsius(7341 / (3.355 + 2.44 * xFe.opx - e.lnKdEnCpxOpx));
}

// Brey & Köhler (1990): Ca partitioning with Ca/(1 − Na) of each pyroxene,
// and Na partitioning when both pyroxenes carry Na.
void evaluateBreyKohler(Evaluation& e, const FeFractions& xFe) {
  e.trail.step(breyKohlerLabel);
  const Real p = e.pressKbar;
  Single caCpx;
  // Na in the clinopyroxene is the divisor of D Na, so without it the ratio is set to 0, which
  // also turns off the Na temperature below. The Ca value then needs no correction for Na.
  if (e.cpxNa > 0) {
    caCpx = e.cpxCa / (1 - e.cpxXNaM2);
    e.dNaBK90CpxOpx = e.opxNa / e.cpxNa;
  } else {
    caCpx = e.cpxCa;
    e.dNaBK90CpxOpx = Real(0);
  }
  Single caOpx;
  // Tested separately from the clinopyroxene, since either pyroxene may lack Na.
  if (e.opxNa > 0) {
    caOpx = e.opxCa / (1 - e.opxXNaM2);
  } else {
    caOpx = e.opxCa;
  }
  // Both Ca values must be below 1 here. The result is squared in the temperature, so its sign
  // matters for the page but not for the temperature.
  e.lnKdBK90CpxOpx = ln(1 - caCpx) - ln(1 - caOpx);
  // Iron in the clinopyroxene strengthens the pressure effect, and iron in the orthopyroxene
  // enlarges the divisor. At 20 kbar, with both fractions 0.1 and a log ratio of -2, this is
  // 24414.6 / 18.539, or about 1044 °C.
  e.tBK90CaCpxOpx = celsius(((126.3 * xFe.cpx + 24.9) * p + 23664) /
                            (sq(e.lnKdBK90CpxOpx) + 13.38 + 11.59 * xFe.opx));
  // D Na is also 0 when just the orthopyroxene lacks Na, and its logarithm would then have no
  // finite value. A stored 0 °C therefore means that no Na temperature was calculated. With D Na =
  // 0.1 at 20 kbar the result is about 1170 °C.
  if (e.dNaBK90CpxOpx > 0) {
    e.tBK90NaCpxOpx = celsius((35000 + 61.5 * p) / (19.8 + sq(ln(e.dNaBK90CpxOpx))));
  } else {
    e.tBK90NaCpxOpx = Real(0);
  }
}

// The three Ln Kd rows show one and the same field, repeated under each heading that uses it. The
// Wells temperature belongs on this page for the same reason, though it is calculated after
// Bertrand & Mercier.
ResultPage enstatitePage() {
  return {
      .frameTop = 2,
      .frameBodyRows = 15,
      .title = "CPX-OPX GEOTHERMOMETER (1)",
      .lines =
          {
              pointLine(5, "Clinopyroxene Pt: ",
                        {{"", MineralCode::CPX}, {"  Orthopyroxene Pt: ", MineralCode::OPX}}),
              pressureLine(6, 10, "P (kbar)          = ", &Evaluation::pressKbar),
              headingLine(8, woodBannoLabel),
              lnKLine(9, 10, "Ln Kd             = ", &Evaluation::lnKdEnCpxOpx),
              temperatureLine(10, 10, "T (ºC)            = ", "#######.##",
                              &Evaluation::tWB73CpxOpx),
              headingLine(11, nehruWyllieLabel),
              lnKLine(12, 10, "Ln Kd             = ", &Evaluation::lnKdEnCpxOpx),
              atCondition("30 kbar", temperatureLine(13, 10, "T (ºC) at 30 kbar = ", "#######.##",
                                                     &Evaluation::tNW74CpxOpx30kbar)),
              headingLine(14, herzbergChapmanLabel),
              lnKLine(15, 10, "Ln Kd             = ", &Evaluation::lnKdEnCpxOpx),
              atCondition("12 kbar", temperatureLine(16, 10, "T (ºC) at 12 kbar = ", "#######.##",
                                                     &Evaluation::tHC76CpxOpx12kbar)),
              atCondition("16 kbar", temperatureLine(17, 10, "T (ºC) at 16 kbar = ", "#######.##",
                                                     &Evaluation::tHC76CpxOpx16kbar)),
              headingLine(18, wellsLabel),
              temperatureLine(19, 10, "T (ºC) for Opx    = ", "#######.##",
                              &Evaluation::tWells77CpxOpx),
          },
      .waitChars = 2};
}

// The text lines at column 45 share rows 9, 16 and 18 with the temperatures they explain, so a
// temperature moved to another row must take its text along.
ResultPage calciumSodiumPage() {
  return {.frameTop = 2,
          .frameBodyRows = 14,
          .title = "CPX-OPX GEOTHERMOMETER (& 2)",
          .lines =
              {
                  pointLine(5, "Clinopyroxene Pt: ",
                            {{"", MineralCode::CPX}, {"  Orthopyroxene Pt: ", MineralCode::OPX}}),
                  pressureLine(6, 10, "P (kbar)          = ", &Evaluation::pressKbar),
                  headingLine(8, bertrandMercierLabel),
                  named("T single Cpx", temperatureLine(9, 10, "T (ºC)            = ", "#######.##",
                                                        &Evaluation::tBM85SingleCpx)),
                  textLine(9, 45, "Single Cpx Geothermometer"),
                  valueLine(10, 10, "Ca# Cpx           = ", "Ca# Cpx", "", "#######.##",
                            &Evaluation::caNumberCpxBM85),
                  valueLine(11, 10, "Ca# Opx           = ", "Ca# Opx", "", "#######.##",
                            &Evaluation::caNumberOpxBM85),
                  temperatureLine(12, 10, "T (ºC)            = ", "#######.##",
                                  &Evaluation::tBM85CpxOpx),
                  headingLine(14, breyKohlerLabel),
                  valueLine(15, 10, "Ln Kd             = ", "lnKd", "", "######.###",
                            &Evaluation::lnKdBK90CpxOpx),
                  named("T Ca", temperatureLine(16, 10, "T (ºC) ± 15ºC     = ", "#######.##",
                                                &Evaluation::tBK90CaCpxOpx)),
                  textLine(16, 45, "Ca partitioning"),
                  valueLine(17, 10, "D Na              = ", "D Na", "", "#######.##",
                            &Evaluation::dNaBK90CpxOpx),
                  named("T Na", temperatureLine(18, 10, "T (ºC) ± 56ºC     = ", "#######.##",
                                                &Evaluation::tBK90NaCpxOpx)),
                  textLine(18, 45, "Na partitioning"),
              },
          .waitChars = 2};
}

}  // namespace

// Needs positive enstatite activities and some Mg or Fe²⁺ in each pyroxene. The log ratio must be
// stored before the helpers run, because two of them read it from the Evaluation.
void evaluateCpxOpxThermometer(Evaluation& e) {
  e.lnKdEnCpxOpx = ln(e.cpxAEn) - ln(e.opxAEn);
  const FeFractions xFe{.cpx = e.cpxFe2 / (e.cpxMg + e.cpxFe2),
                        .opx = e.opxFe2 / (e.opxMg + e.opxFe2)};
  evaluateEnstatitePartitioning(e, xFe);
  evaluateBertrandMercier(e, xFe);
  evaluateWells(e, xFe);
  evaluateBreyKohler(e, xFe);
}

const ResultPages& cpxOpxThermometerPages() {
  // Built once, on the first call, and shared by later ones. The titles number the pages, so this
  // order must match them.
  static const ResultPages pages{enstatitePage(), calciumSodiumPage()};
  return pages;
}

}  // namespace korvane
