/*
 * Solves an Fe and an Mg equilibrium among garnet, two pyroxenes, plagioclase and quartz for
 * pressure. Both share temperature terms that vanish at 848 K, and each subtracts its own ln K
 * multiplied by temperature. The logarithms and pressures pass to the page through globals, so
 * evaluation must run before display.
 */
#include "thermobaro/grt_cpx_opx_pl_qtz_barometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/garnet.hpp"
#include "models/plagioclase.hpp"
#include "platform/cp437.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* pariaLabel = "Paria et al. (1988)";

// The heat-capacity terms of both equilibria, referred to 848 K.
struct ReferenceTerms {
  Real q;  // (T - 848) - T·ln(T/848)
  Real s;  // (T - 848)²/T
};

ReferenceTerms referenceTerms(Real t) {
  // Needs t above 0. At 1000 K, q is 152 - 164.87 = -12.87 and s is 23104 / 1000 = 23.1; at 848 K
  // both are 0.
  return {(t - 848) - t * ln(t / 848), sq(t - 848) / t};
}

Real ferrousLnK() {
  // Only the orthopyroxene activity is tested; the plagioclase and clinopyroxene activities must
  // be positive already. A returned 0 acts like K = 1, and a pressure is still calculated.
  if (!(opxAFs > 0)) {
    return 0;
  }
  // The garnet term is already a logarithm, so it is subtracted without ln.
  return 2 * ln(opxAFs) + ln(aAnP88) - lnAAlmSE83 - ln(cpxAHd);
}

Real magnesianLnK() {
  if (!(opxAEn > 0)) {
    return 0;
  }
  return 2 * ln(opxAEn) + ln(aAnP88) - lnAPrpSE83 - ln(cpxADi);
}

std::string garnetCpxNames() {
  return grtPointName + cp437("  Clinopyroxene Pt: ") + cpxPointName;
}

std::string opxPlNames() {
  return opxPointName + cp437("  Plagioclase Pt: ") + plPointName;
}

}  // namespace

void evaluateGrtCpxOpxPlQtzBarometer() {
  const Real t = tempK;
  const ReferenceTerms r = referenceTerms(t);
  calibrationStep(pariaLabel);
  lnKFeP88GrtCpxOpxPl = ferrousLnK();
  // The sum is in bar and the division makes it kbar. At 848 K with ln K -2, 833 + 5297 = 6130
  // bar, or 6.13 kbar.
  pFeP88GrtCpxOpxPl = ((32.097 * t - 26385) - 22.79 * r.q - r.s * (0.0138 * t + 3.655) -
                       3.123 * lnKFeP88GrtCpxOpxPl * t) /
                      1000;
  lnKMgP88GrtCpxOpxPl = magnesianLnK();
  // At 848 K with ln K 1, 11867 - 2959 = 8908 bar, or 8.91 kbar.
  pMgP88GrtCpxOpxPl = ((4006 + 9.27 * t) - 0.9305 * r.q - r.s * (1.1963 - 0.0060128 * t) -
                       3.489 * lnKMgP88GrtCpxOpxPl * t) /
                      1000;
}

const ResultPages& grtCpxOpxPlQtzBarometerPages() {
  // The page shows tempC while the pressures use tempK, so both must describe the same
  // temperature.
  static const ResultPages pages{ResultPage{
      .frameTop = 7,
      .frameBodyRows = 11,
      .title = "GRT-CPX-OPX-PL-QTZ GEOBAROMETER",
      .lines =
          {
              pointLine(11, "Garnet Pt: ", garnetCpxNames),
              pointLine(12, "Orthopyroxene Pt: ", opxPlNames),
              // One place wider than on the other barometer pages.
              temperatureLine(13, 10, "T (ºC)       = ", "######.##", tempC),
              headingLine(15, pariaLabel),
              lnKLine(16, 10, "Ln Kd -Fe    = ", "lnKd Fe", lnKFeP88GrtCpxOpxPl),
              pressureLine(17, 10, "P (kbar) -Fe = ", "P Fe", pFeP88GrtCpxOpxPl),
              lnKLine(18, 10, "Ln Kd -Mg    = ", "lnKd Mg", lnKMgP88GrtCpxOpxPl),
              pressureLine(19, 10, "P (kbar) -Mg = ", "P Mg", pMgP88GrtCpxOpxPl),
          },
      .waitChars = 2,
  }};
  return pages;
}

void grtCpxOpxPlQtzBarometer() {
  evaluateGrtCpxOpxPlQtzBarometer();
  showResultPages(grtCpxOpxPlQtzBarometerPages());
}

}  // namespace korvane
