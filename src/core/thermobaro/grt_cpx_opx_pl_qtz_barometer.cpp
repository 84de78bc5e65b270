/*
 * Computes two independent pressures, one from the iron end members and one from the magnesium end
 * members, at the evaluation's temperature. Both share the heat-capacity terms, which are worked
 * out once, and each stores its ln K before the pressure formula reads it back. The page then
 * reads the stored results through member pointers.
 */
#include "core/thermobaro/grt_cpx_opx_pl_qtz_barometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/garnet.hpp"
#include "core/models/plagioclase.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* pariaLabel = "Paria et al. (1988)";

// The heat-capacity terms of both equilibria, referred to 848 K.
struct ReferenceTerms {
  // Both terms vanish at 848 K. At 1000 K, q is 152 - 164.87 = -12.87 and s is 152² / 1000 =
  // 23.104.
  Real q;  // (T - 848) - T·ln(T/848)
  Real s;  // (T - 848)²/T
};

ReferenceTerms referenceTerms(Real t) {
  return {(t - 848) - t * ln(t / 848), sq(t - 848) / t};
}

Real ferrousLnK(Evaluation& e) {
  if (!(e.opxAFs > 0)) {
    // Returning here keeps a zero ferrosilite activity away from the logarithm. Only that activity
    // is tested, so the anorthite and hedenbergite activities have to be positive.
    return 0;
  }
  return 2 * ln(e.opxAFs) + ln(e.aAnP88) - e.lnAAlmSE83 - ln(e.cpxAHd);
}

Real magnesianLnK(Evaluation& e) {
  if (!(e.opxAEn > 0)) {
    return 0;
  }
  return 2 * ln(e.opxAEn) + ln(e.aAnP88) - e.lnAPrpSE83 - ln(e.cpxADi);
}

}  // namespace

void evaluateGrtCpxOpxPlQtzBarometer(Evaluation& e) {
  const Real t = e.tempK;
  const ReferenceTerms r = referenceTerms(t);
  e.trail.step(pariaLabel);
  e.lnKFeP88GrtCpxOpxPl = ferrousLnK(e);
  // The bracket is in bar and the division gives kbar. At 848 K with ln K = 0 it leaves 833 bar,
  // or 0.833 kbar, so a pressure is stored even when the end member is absent.
  e.pFeP88GrtCpxOpxPl = ((32.097 * t - 26385) - 22.79 * r.q - r.s * (0.0138 * t + 3.655) -
                         3.123 * e.lnKFeP88GrtCpxOpxPl * t) /
                        1000;
  e.lnKMgP88GrtCpxOpxPl = magnesianLnK(e);
  // The same scheme with the magnesian coefficients: 848 K and ln K = 0 give 4006 + 7860.96, about
  // 11.87 kbar.
  e.pMgP88GrtCpxOpxPl = ((4006 + 9.27 * t) - 0.9305 * r.q - r.s * (1.1963 - 0.0060128 * t) -
                         3.489 * e.lnKMgP88GrtCpxOpxPl * t) /
                        1000;
}

const ResultPages& grtCpxOpxPlQtzBarometerPages() {
  static const ResultPages pages{ResultPage{
      .frameTop = 7,
      .frameBodyRows = 11,
      .title = "GRT-CPX-OPX-PL-QTZ GEOBAROMETER",
      .lines =
          {
              pointLine(11, "Garnet Pt: ",
                        {{"", MineralCode::GRT}, {"  Clinopyroxene Pt: ", MineralCode::CPX}}),
              pointLine(12, "Orthopyroxene Pt: ",
                        {{"", MineralCode::OPX}, {"  Plagioclase Pt: ", MineralCode::PL}}),
              // One place wider than on the other barometer pages.
              temperatureLine(13, 10, "T (ºC)       = ", "######.##", &Evaluation::tempC),
              headingLine(15, pariaLabel),
              lnKLine(16, 10, "Ln Kd -Fe    = ", "lnKd Fe", &Evaluation::lnKFeP88GrtCpxOpxPl),
              pressureLine(17, 10, "P (kbar) -Fe = ", "P Fe", &Evaluation::pFeP88GrtCpxOpxPl),
              lnKLine(18, 10, "Ln Kd -Mg    = ", "lnKd Mg", &Evaluation::lnKMgP88GrtCpxOpxPl),
              pressureLine(19, 10, "P (kbar) -Mg = ", "P Mg", &Evaluation::pMgP88GrtCpxOpxPl),
          },
      .waitChars = 2,
  }};
  return pages;
}

}  // namespace korvane
