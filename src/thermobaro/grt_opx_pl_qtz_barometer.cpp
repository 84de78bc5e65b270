/*
 * Evaluates garnet, orthopyroxene, plagioclase and quartz equilibria at the working temperature,
 * forming each ln K from activities the mineral models have left behind. Most ln K values then go
 * into a pressure equation linear in temperature and in temperature times ln K; two are shown
 * without a pressure. Results are stored for the page, so evaluation comes before display. One ln
 * K serves two calibrations, which fixes part of the order.
 */
#include "thermobaro/grt_opx_pl_qtz_barometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/garnet.hpp"
#include "models/plagioclase.hpp"
#include "models/pyroxene.hpp"
#include "platform/cp437.hpp"
#include "toolkit/trap.hpp"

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
Real perkinsNewtonLnK() {
  // The test covers only the orthopyroxene; the garnet and plagioclase activities must already be
  // positive for ln.
  if (!(aEn > 0)) {
    return 0;
  }
  // Garnet terms are positive here, the opposite sign to Bohlen and Perkins & Chipera, so the
  // pressure coefficients cannot be exchanged between them.
  return 2 * ln(aPrpNP82) + ln(aGrsNP82) - ln(aAnN80) - ln(aEn);
}

Real bohlenLnK() {
  if (!(aFs > 0)) {
    return 0;
  }
  return 3 * ln(aFs) + 3 * ln(aAnO72) - lnAGrsP79 - 2 * lnAAlmP79;
}

Real perkinsChiperaMgLnK() {
  if (!(aEn > 0)) {
    return 0;
  }
  // Garnet terms come in as logarithms and are subtracted; the Fe version below differs only in
  // using ferrosilite and almandine.
  return 3 * ln(aAnN83) + 3 * ln(aEn) - lnAGrsGSPC - 2 * lnAPrpGSPC;
}

Real perkinsChiperaFeLnK() {
  if (!(aFs > 0)) {
    return 0;
  }
  return 3 * ln(aAnN83) + 3 * ln(aFs) - lnAGrsGSPC - 2 * lnAAlmGSPC;
}

Real moecherLnK() {
  if (!(aFs > 0)) {
    return 0;
  }
  // Garnet is positive again, and ferrosilite counts six times against three in the Bohlen
  // expression.
  return 2 * lnAAlmGSMo + lnAGrsGSMo - 6 * ln(aFs) - 3 * ln(aAnN80);
}

Real eckertLnK() {
  if (!(aEn > 0)) {
    return 0;
  }
  // Same garnet activities as Perkins & Newton, but with a different anorthite activity.
  return 2 * ln(aPrpNP82) + ln(aGrsNP82) - ln(aEn) - ln(aAnKD75);
}

std::string garnetOpxNames() {
  return grtPointName + cp437("  Orthopyroxene Pt: ") + opxPointName;
}

std::string plagioclaseName() {
  return plPointName;
}

}  // namespace

// Perkins & Chipera (1985) work with the Celsius temperature, all others
// with kelvin.
void evaluateGrtOpxPlQtzBarometer() {
  const Real t = tempK;
  const Real tc = tempC;
  calibrationStep(perkinsNewtonLabel);
  lnKPN81GrtOpxPl = perkinsNewtonLnK();
  // The sum is in bar and the division gives kbar. At 1000 K, ln K = -1 gives 13.51 kbar; ln K = 0
  // for a missing end member gives 17.01.
  pPN81GrtOpxPl = (3944 + 13.07 * t + 3.5038 * t * lnKPN81GrtOpxPl) / 1000;
  calibrationStep(bohlenLabel);
  lnKB83GrtOpxPl = bohlenLnK();
  calibrationStep(perkinsChiperaLabel);
  lnKMgPC85GrtOpxPl = perkinsChiperaMgLnK();
  lnKFePC85GrtOpxPl = perkinsChiperaFeLnK();
  // Already in kbar: 800 °C and ln K = 1 give 6.1346 - 0.3471 + 10.88 - 0.912, about 15.76.
  pMgPC85GrtOpxPl =
      6.1346 - 0.3471 * lnKMgPC85GrtOpxPl + 0.0136 * tc - 0.00114 * tc * lnKMgPC85GrtOpxPl;
  pFePC85GrtOpxPl =
      0.063 - 0.3482 * lnKFePC85GrtOpxPl + 0.0143 * tc - 0.000997 * tc * lnKFePC85GrtOpxPl;
  calibrationStep(moecherLabel);
  lnKMo88GrtOpxPl = moecherLnK();
  calibrationStep(powellHollandLabel);
  // Has no ln K of its own and reads the Perkins & Newton value, which must therefore be set
  // earlier in this function.
  pPH88GrtOpxPl = (4140 + 12.99 * t - 1.247 * t * lnKPN81GrtOpxPl) / 1000;
  calibrationStep(eckertLabel);
  lnKE91GrtOpxPl = eckertLnK();
  // Coefficients are per kbar, so there is no division by 1000 as in the Perkins & Newton
  // equation.
  pE91GrtOpxPl = 3.47 + 0.01307 * t + 0.003504 * t * lnKE91GrtOpxPl;
}

const ResultPages& grtOpxPlQtzBarometerPages() {
  // Built once and reused. The Powell & Holland heading shows the Perkins & Newton ln K, since its
  // pressure is derived from it.
  static const ResultPages pages{ResultPage{
      .frameTop = 1,
      .frameBodyRows = 19,
      .title = "GRT-OPX-PL-QTZ GEOBAROMETER",
      .lines =
          {
              pointLine(4, "Garnet Pt: ", garnetOpxNames),
              pointLine(5, "Plagioclase Pt: ", plagioclaseName),
              temperatureLine(6, 10, "T (ºC)       = ", tempC),
              headingLine(7, perkinsNewtonLabel),
              lnKLine(8, 10, "Ln Kd        = ", lnKPN81GrtOpxPl),
              pressureLine(9, 10, "P (kbar)     = ", pPN81GrtOpxPl),
              headingLine(10, bohlenLabel),
              lnKLine(11, 10, "Ln Kd        = ", lnKB83GrtOpxPl),
              headingLine(12, perkinsChiperaLabel),
              lnKLine(13, 10, "Ln Kd -Mg    = ", "lnKd Mg", lnKMgPC85GrtOpxPl),
              pressureLine(13, 40, "P ±0.05 kbar = ", "P Mg", pMgPC85GrtOpxPl),
              lnKLine(14, 10, "Ln Kd -Fe    = ", "lnKd Fe", lnKFePC85GrtOpxPl),
              pressureLine(14, 40, "P ±0.05 kbar = ", "P Fe", pFePC85GrtOpxPl),
              headingLine(15, moecherLabel),
              lnKLine(16, 10, "Ln Kd        = ", lnKMo88GrtOpxPl),
              headingLine(17, powellHollandLabel),
              lnKLine(18, 10, "Ln Kd        = ", lnKPN81GrtOpxPl),
              pressureLine(19, 10, "P (kbar)     = ", pPH88GrtOpxPl),
              headingLine(20, eckertLabel),
              lnKLine(21, 10, "Ln Kd        = ", lnKE91GrtOpxPl),
              pressureLine(22, 10, "P ±1.55 kbar = ", pE91GrtOpxPl),
          },
      .waitChars = 2,
  }};
  return pages;
}

void grtOpxPlQtzBarometer() {
  evaluateGrtOpxPlQtzBarometer();
  showResultPages(grtOpxPlQtzBarometerPages());
}

}  // namespace korvane
