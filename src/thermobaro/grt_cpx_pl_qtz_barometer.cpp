/*
 * Calculates garnet-clinopyroxene-plagioclase-quartz equilibria at tempK by four calibrations.
 * Small helpers turn activities into ln K, and the evaluation stores each one before using it in a
 * linear pressure formula. Moecher et al. yields two ln K values and no pressure. The page reads
 * the stored results, so evaluation must come first.
 */
#include "thermobaro/grt_cpx_pl_qtz_barometer.hpp"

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
constexpr const char* moecherLabel = "Moecher et al. (1988)";
constexpr const char* powellHollandLabel = "Powell & Holland (1988)";
constexpr const char* eckertLabel = "Eckert et al. (1991)";

// Each equilibrium is evaluated only when its clinopyroxene end member is
// present; otherwise its lnK is 0 and the pressure still follows.
Real perkinsNewtonLnK() {
  if (!(aDi > 0)) {
    return 0;
  }
  // Garnet is on the positive side. Activities of 0.3 pyrope, 0.2 grossular, 0.5 anorthite and 0.6
  // diopside give ln K -3.219. Those other than diopside are not tested and must be positive.
  return ln(aPrpNP82) + 2 * ln(aGrsNP82) - ln(aAnN80) - ln(aDi);
}

Real moecherHedenbergiteLnK() {
  // Tests hedenbergite, not diopside, so one Moecher value can be 0 while the other is calculated.
  if (!(aHd > 0)) {
    return 0;
  }
  // The garnet activities arrive as logarithms, unlike the aHd and aAnN80 values.
  return lnAAlmGSMo + 2 * lnAGrsGSMo - 3 * ln(aHd) - 3 * ln(aAnN80);
}

// The diopside equilibrium takes the diopside activity twice, not three
// times as in the hedenbergite one.
Real moecherDiopsideLnK() {
  if (!(aDi > 0)) {
    return 0;
  }
  return lnAPrpGSMo + 2 * lnAGrsGSMo - 2 * ln(aDi) - 3 * ln(aAnN80);
}

Real powellHollandLnK() {
  if (!(aDi > 0)) {
    return 0;
  }
  // Written the other way up from the helpers above, with garnet subtracted; the pressure formula
  // therefore subtracts its ln K term. Changing one sign requires changing the other.
  return 3 * ln(aDi) + 3 * ln(aAnN80) - lnAPrpGSMo - 2 * lnAGrsGSMo;
}

Real eckertLnK() {
  if (!(aDi > 0)) {
    return 0;
  }
  // Same form as Perkins & Newton, but with the aAnKD75 anorthite activity, so the two ln K values
  // can differ for one sample.
  return 2 * ln(aGrsNP82) + ln(aPrpNP82) - ln(aDi) - ln(aAnKD75);
}

std::string pointNamesLine() {
  return grtPointName + cp437("  Cpx Pt: ") + cpxPointName + cp437("  Pl Pt: ") + plPointName;
}

}  // namespace

void evaluateGrtCpxPlQtzBarometer() {
  const Real t = tempK;
  calibrationStep(perkinsNewtonLabel);
  lnKPN81GrtCpxPl = perkinsNewtonLnK();
  // Bar until divided: at 1000 K with ln K -3.219, 675 + 17179 - 11576 = 6278, or 6.28 kbar.
  pPN81GrtCpxPl = (675 + 17.179 * t + 3.5962 * t * lnKPN81GrtCpxPl) / 1000;
  calibrationStep(moecherLabel);
  lnKFeMo88GrtCpxPl = moecherHedenbergiteLnK();
  lnKMgMo88GrtCpxPl = moecherDiopsideLnK();
  calibrationStep(powellHollandLabel);
  lnKPH88GrtCpxPl = powellHollandLnK();
  // With ln K 5 at 1000 K, 1440 + 17890 - 6350 = 12980 bar, or 12.98 kbar.
  pPH88GrtCpxPl = (1440 + 17.89 * t - 1.27 * t * lnKPH88GrtCpxPl) / 1000;
  calibrationStep(eckertLabel);
  lnKE91GrtCpxPl = eckertLnK();
  // The coefficients already give kbar, so there is no division by 1000: ln K -3.219 at 1000 K
  // gives 2.6 + 17.18 - 11.58 = 8.2.
  pE91GrtCpxPl = 2.6 + 0.01718 * t + 0.003596 * t * lnKE91GrtCpxPl;
}

const ResultPages& grtCpxPlQtzBarometerPages() {
  // Built once, on the first call. The Moecher rows carry separate lnKd Fe and lnKd Mg names
  // because two values stand under one heading.
  static const ResultPages pages{ResultPage{
      .frameTop = 2,
      .frameBodyRows = 17,
      .title = "GRT-CPX-PL-QTZ GEOBAROMETER",
      .lines =
          {
              pointLine(6, "Grt Pt: ", pointNamesLine),
              temperatureLine(7, 10, "T (ºC)                   = ", tempC),
              headingLine(9, perkinsNewtonLabel),
              lnKLine(10, 10, "Ln Kd                    = ", lnKPN81GrtCpxPl),
              pressureLine(11, 10, "P (kbar)                 = ", pPN81GrtCpxPl),
              headingLine(12, moecherLabel),
              lnKLine(13, 10, "Ln Kd -Fe (Hedenbergite) = ", "lnKd Fe", lnKFeMo88GrtCpxPl),
              lnKLine(14, 10, "Ln Kd -Mg (Diopside)     = ", "lnKd Mg", lnKMgMo88GrtCpxPl),
              headingLine(15, powellHollandLabel),
              lnKLine(16, 10, "Ln Kd (Diopside)         = ", lnKPH88GrtCpxPl),
              pressureLine(17, 10, "P (kbar)                 = ", pPH88GrtCpxPl),
              headingLine(18, eckertLabel),
              lnKLine(19, 10, "Ln Kd                    = ", lnKE91GrtCpxPl),
              pressureLine(20, 10, "P  ±1.9 kbar             = ", pE91GrtCpxPl),
          },
      .waitChars = 2,
  }};
  return pages;
}

void grtCpxPlQtzBarometer() {
  evaluateGrtCpxPlQtzBarometer();
  showResultPages(grtCpxPlQtzBarometerPages());
}

}  // namespace korvane
