/*
 * Evaluates garnet-clinopyroxene-plagioclase-quartz equilibria by four calibrations at one
 * temperature. Each starts by putting its label on the trail, then stores a ln K built from
 * activities, and three of them turn that ln K into a pressure in kbar. The calibrations do not
 * read each other's results, but they draw on different activity models for the same minerals, so
 * their inputs are not interchangeable.
 */
#include "core/thermobaro/grt_cpx_pl_qtz_barometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/garnet.hpp"
#include "core/models/plagioclase.hpp"
#include "core/models/pyroxene.hpp"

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
Real perkinsNewtonLnK(Evaluation& e) {
  // The guard covers only the diopside activity; the garnet and plagioclase activities must be
  // positive for the logarithms below.
  if (!(e.aDi > 0)) {
    return 0;
  }
  return ln(e.aPrpNP82) + 2 * ln(e.aGrsNP82) - ln(e.aAnN80) - ln(e.aDi);
}

Real moecherHedenbergiteLnK(Evaluation& e) {
  if (!(e.aHd > 0)) {
    return 0;
  }
  // The garnet terms are already logarithms here, so they are added as they stand, while the
  // pyroxene and plagioclase activities still need ln.
  return e.lnAAlmGSMo + 2 * e.lnAGrsGSMo - 3 * ln(e.aHd) - 3 * ln(e.aAnN80);
}

// The diopside equilibrium takes the diopside activity twice, not three
// times as in the hedenbergite one.
Real moecherDiopsideLnK(Evaluation& e) {
  if (!(e.aDi > 0)) {
    return 0;
  }
  return e.lnAPrpGSMo + 2 * e.lnAGrsGSMo - 2 * ln(e.aDi) - 3 * ln(e.aAnN80);
}

Real powellHollandLnK(Evaluation& e) {
  if (!(e.aDi > 0)) {
    return 0;
  }
  // Garnet stands on the subtracted side, the reverse of the other equilibria here, which is why
  // the pressure formula for this ln K subtracts it.
  return 3 * ln(e.aDi) + 3 * ln(e.aAnN80) - e.lnAPrpGSMo - 2 * e.lnAGrsGSMo;
}

Real eckertLnK(Evaluation& e) {
  if (!(e.aDi > 0)) {
    return 0;
  }
  // The same combination as in perkinsNewtonLnK, but with the aAnKD75 anorthite activity in place
  // of aAnN80.
  return 2 * ln(e.aGrsNP82) + ln(e.aPrpNP82) - ln(e.aDi) - ln(e.aAnKD75);
}

}  // namespace

void evaluateGrtCpxPlQtzBarometer(Evaluation& e) {
  const Real t = e.tempK;
  e.trail.step(perkinsNewtonLabel);
  e.lnKPN81GrtCpxPl = perkinsNewtonLnK(e);
  // Coefficients are in bar, hence the division: 1000 K and ln K = 0 give 17854 / 1000 = 17.854
  // kbar.
  e.pPN81GrtCpxPl = (675 + 17.179 * t + 3.5962 * t * e.lnKPN81GrtCpxPl) / 1000;
  e.trail.step(moecherLabel);
  // This calibration stores two ln K values and no pressure, so its page block has no pressure
  // line.
  e.lnKFeMo88GrtCpxPl = moecherHedenbergiteLnK(e);
  e.lnKMgMo88GrtCpxPl = moecherDiopsideLnK(e);
  e.trail.step(powellHollandLabel);
  e.lnKPH88GrtCpxPl = powellHollandLnK(e);
  // The minus sign belongs to the reversed ln K. At 1000 K and ln K = 0 the result is 19.33 kbar.
  e.pPH88GrtCpxPl = (1440 + 17.89 * t - 1.27 * t * e.lnKPH88GrtCpxPl) / 1000;
  e.trail.step(eckertLabel);
  e.lnKE91GrtCpxPl = eckertLnK(e);
  // These coefficients are already in kbar, so nothing is divided by 1000: 1000 K and ln K = 0
  // give 2.6 + 17.18 = 19.78 kbar.
  e.pE91GrtCpxPl = 2.6 + 0.01718 * t + 0.003596 * t * e.lnKE91GrtCpxPl;
}

const ResultPages& grtCpxPlQtzBarometerPages() {
  static const ResultPages pages{ResultPage{
      .frameTop = 2,
      .frameBodyRows = 17,
      .title = "GRT-CPX-PL-QTZ GEOBAROMETER",
      .lines =
          {
              pointLine(6, "Grt Pt: ",
                        {{"", MineralCode::GRT},
                         {"  Cpx Pt: ", MineralCode::CPX},
                         {"  Pl Pt: ", MineralCode::PL}}),
              temperatureLine(7, 10, "T (ºC)                   = ", &Evaluation::tempC),
              headingLine(9, perkinsNewtonLabel),
              lnKLine(10, 10, "Ln Kd                    = ", &Evaluation::lnKPN81GrtCpxPl),
              pressureLine(11, 10, "P (kbar)                 = ", &Evaluation::pPN81GrtCpxPl),
              headingLine(12, moecherLabel),
              lnKLine(13, 10, "Ln Kd -Fe (Hedenbergite) = ", "lnKd Fe",
                      &Evaluation::lnKFeMo88GrtCpxPl),
              lnKLine(14, 10, "Ln Kd -Mg (Diopside)     = ", "lnKd Mg",
                      &Evaluation::lnKMgMo88GrtCpxPl),
              headingLine(15, powellHollandLabel),
              lnKLine(16, 10, "Ln Kd (Diopside)         = ", &Evaluation::lnKPH88GrtCpxPl),
              pressureLine(17, 10, "P (kbar)                 = ", &Evaluation::pPH88GrtCpxPl),
              headingLine(18, eckertLabel),
              lnKLine(19, 10, "Ln Kd                    = ", &Evaluation::lnKE91GrtCpxPl),
              pressureLine(20, 10, "P  ±1.9 kbar             = ", &Evaluation::pE91GrtCpxPl),
          },
      .waitChars = 2,
  }};
  return pages;
}

}  // namespace korvane
