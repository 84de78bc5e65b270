/*
 * Turns garnet, orthopyroxene and plagioclase activities held in the shared Evaluation into lnK
 * values and, for four of the six calibrations, pressures. Small helpers compute each lnK without
 * storing it; the evaluate function stores the results, which the page lines reach through member
 * pointers. The activities and both temperatures must be in place beforehand. The helpers differ
 * in which side of the reaction garnet is on, so the sign of each pressure coefficient belongs
 * with its own lnK.
 */
#include "core/thermobaro/grt_opx_pl_qtz_barometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/garnet.hpp"
#include "core/models/plagioclase.hpp"
#include "core/models/pyroxene.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* perkinsNewtonLabel = "Perkins & Newton (1981); Newton & Perkins (1982)";
constexpr const char* bohlenLabel = "Bohlen et al. (1983)";
constexpr const char* perkinsChiperaLabel = "Perkins & Chipera (1985)";
constexpr const char* moecherLabel = "Moecher et al. (1988)";
constexpr const char* powellHollandLabel = "Powell & Holland (1988)";
constexpr const char* eckertLabel = "Eckert et al. (1991)";

// Each equilibrium is evaluated only when its orthopyroxene end member is
// present; otherwise its lnK is 0 and the pressure still follows.
Real perkinsNewtonLnK(Evaluation& e) {
  if (!(e.aEn > 0)) {
    return 0;
  }
  // Garnet is in the numerator, so a larger garnet activity raises lnK and, through the positive
  // coefficient in the caller, the pressure.
  return 2 * ln(e.aPrpNP82) + ln(e.aGrsNP82) - ln(e.aAnN80) - ln(e.aEn);
}

Real bohlenLnK(Evaluation& e) {
  if (!(e.aFs > 0)) {
    return 0;
  }
  // Garnet is in the denominator here, and its terms are already logarithms, so they are
  // subtracted without ln.
  return 3 * ln(e.aFs) + 3 * ln(e.aAnO72) - e.lnAGrsP79 - 2 * e.lnAAlmP79;
}

Real perkinsChiperaMgLnK(Evaluation& e) {
  if (!(e.aEn > 0)) {
    return 0;
  }
  // Garnet in the denominator reverses the sign against perkinsNewtonLnK, which is why lnK enters
  // the pressure with negative coefficients.
  return 3 * ln(e.aAnN83) + 3 * ln(e.aEn) - e.lnAGrsGSPC - 2 * e.lnAPrpGSPC;
}

Real perkinsChiperaFeLnK(Evaluation& e) {
  if (!(e.aFs > 0)) {
    return 0;
  }
  return 3 * ln(e.aAnN83) + 3 * ln(e.aFs) - e.lnAGrsGSPC - 2 * e.lnAAlmGSPC;
}

Real moecherLnK(Evaluation& e) {
  if (!(e.aFs > 0)) {
    return 0;
  }
  return 2 * e.lnAAlmGSMo + e.lnAGrsGSMo - 6 * ln(e.aFs) - 3 * ln(e.aAnN80);
}

Real eckertLnK(Evaluation& e) {
  if (!(e.aEn > 0)) {
    return 0;
  }
  // Same form as perkinsNewtonLnK, but with the anorthite activity aAnKD75 in place of aAnN80.
  return 2 * ln(e.aPrpNP82) + ln(e.aGrsNP82) - ln(e.aEn) - ln(e.aAnKD75);
}

}  // namespace

// Perkins & Chipera (1985) work with the Celsius temperature, all others
// with kelvin.
void evaluateGrtOpxPlQtzBarometer(Evaluation& e) {
  const Real t = e.tempK;
  const Real tc = e.tempC;
  e.trail.step(perkinsNewtonLabel);
  e.lnKPN81GrtOpxPl = perkinsNewtonLnK(e);
  // The sum is in bar and the division makes it kbar: at 1000 K, lnK 0 gives (3944 + 13070) / 1000
  // = 17.014, and lnK -1 lowers that by 3.504.
  e.pPN81GrtOpxPl = (3944 + 13.07 * t + 3.5038 * t * e.lnKPN81GrtOpxPl) / 1000;
  e.trail.step(bohlenLabel);
  e.lnKB83GrtOpxPl = bohlenLnK(e);
  e.trail.step(perkinsChiperaLabel);
  e.lnKMgPC85GrtOpxPl = perkinsChiperaMgLnK(e);
  e.lnKFePC85GrtOpxPl = perkinsChiperaFeLnK(e);
  // At 700 °C, lnK 0 gives 6.1346 + 9.52 = 15.65 kbar, and lnK -1 raises it by 0.3471 + 0.798 to
  // 16.80.
  e.pMgPC85GrtOpxPl =
      6.1346 - 0.3471 * e.lnKMgPC85GrtOpxPl + 0.0136 * tc - 0.00114 * tc * e.lnKMgPC85GrtOpxPl;
  e.pFePC85GrtOpxPl =
      0.063 - 0.3482 * e.lnKFePC85GrtOpxPl + 0.0143 * tc - 0.000997 * tc * e.lnKFePC85GrtOpxPl;
  e.trail.step(moecherLabel);
  e.lnKMo88GrtOpxPl = moecherLnK(e);
  // Powell & Holland (1988) write the Perkins & Newton equilibrium reversed
  // and three times over (grossular + 2 pyrope + 3 quartz = 3 anorthite +
  // 3 enstatite), so their lnK is -3·lnK1 and their -1.247 becomes 3.741.
  e.trail.step(powellHollandLabel);
  // Reads the lnK stored by the Perkins & Newton step, so that step has to run first.
  e.pPH88GrtOpxPl = (4140 + 12.99 * t + 3.741 * t * e.lnKPN81GrtOpxPl) / 1000;
  e.trail.step(eckertLabel);
  e.lnKE91GrtOpxPl = eckertLnK(e);
  // These coefficients give kbar directly, hence no division by 1000: 1000 K and lnK 0 give 16.54.
  e.pE91GrtOpxPl = 3.47 + 0.01307 * t + 0.003504 * t * e.lnKE91GrtOpxPl;
}

const ResultPages& grtOpxPlQtzBarometerPages() {
  // Built once, on the first call. The Powell & Holland lnK line points at the Perkins & Newton
  // field because that calibration stores no lnK of its own.
  static const ResultPages pages{ResultPage{
      .frameTop = 1,
      .frameBodyRows = 19,
      .title = "GRT-OPX-PL-QTZ GEOBAROMETER",
      .lines =
          {
              pointLine(4, "Garnet Pt: ",
                        {{"", MineralCode::GRT}, {"  Orthopyroxene Pt: ", MineralCode::OPX}}),
              pointLine(5, "Plagioclase Pt: ", {{"", MineralCode::PL}}),
              temperatureLine(6, 10, "T (ºC)       = ", &Evaluation::tempC),
              headingLine(7, perkinsNewtonLabel),
              lnKLine(8, 10, "Ln Kd        = ", &Evaluation::lnKPN81GrtOpxPl),
              pressureLine(9, 10, "P (kbar)     = ", &Evaluation::pPN81GrtOpxPl),
              headingLine(10, bohlenLabel),
              lnKLine(11, 10, "Ln Kd        = ", &Evaluation::lnKB83GrtOpxPl),
              headingLine(12, perkinsChiperaLabel),
              lnKLine(13, 10, "Ln Kd -Mg    = ", "lnKd Mg", &Evaluation::lnKMgPC85GrtOpxPl),
              pressureLine(13, 40, "P ±0.05 kbar = ", "P Mg", &Evaluation::pMgPC85GrtOpxPl),
              lnKLine(14, 10, "Ln Kd -Fe    = ", "lnKd Fe", &Evaluation::lnKFePC85GrtOpxPl),
              pressureLine(14, 40, "P ±0.05 kbar = ", "P Fe", &Evaluation::pFePC85GrtOpxPl),
              headingLine(15, moecherLabel),
              lnKLine(16, 10, "Ln Kd        = ", &Evaluation::lnKMo88GrtOpxPl),
              headingLine(17, powellHollandLabel),
              lnKLine(18, 10, "Ln Kd        = ", &Evaluation::lnKPN81GrtOpxPl),
              pressureLine(19, 10, "P (kbar)     = ", &Evaluation::pPH88GrtOpxPl),
              headingLine(20, eckertLabel),
              lnKLine(21, 10, "Ln Kd        = ", &Evaluation::lnKE91GrtOpxPl),
              pressureLine(22, 10, "P ±1.55 kbar = ", &Evaluation::pE91GrtOpxPl),
          },
      .waitChars = 2,
  }};
  return pages;
}

}  // namespace korvane
