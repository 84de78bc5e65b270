/*
 * Evaluates a barometer and a thermometer on one clinopyroxene, sharing a single set of components
 * derived from its cations. Each equation takes its pressure or temperature from the conditions
 * and fails by itself when that is missing. The stoichiometry check comes last and adds to the
 * flags without changing either value.
 */
#include "core/modern/putirka_2008_cpx.hpp"

#include "core/modern/pyroxene_components.hpp"

namespace korvane::modern {
namespace {

constexpr const char* lnAlVI = "logarithm of a non-positive number (AlVI)";
constexpr const char* lnT = "logarithm of a non-positive number (T in K)";
constexpr const char* lnAEn = "logarithm of a non-positive number (aEn)";

// T in K.
Value equation32a(const PyroxeneCations& x, const ClinopyroxeneComponents& c, double tK) {
  Formula f;
  // AlVI arrives clipped at 0, so a clinopyroxene with no AlVI has no defined logarithm here and
  // the failure carries the AlVI reason.
  return f.result(3205 - 5.62 * x.mg + 83.2 * x.na + 68.2 * c.diHd + 2.52 * f.ln(c.alVI, lnAlVI) -
                  51.1 * c.diHd * c.diHd + 34.8 * c.enFs * c.enFs + 0.384 * tK -
                  518 * f.ln(tK, lnT));
}

Value equation32d(const PyroxeneCations& x, const ClinopyroxeneComponents& c, double p) {
  Formula f;
  // Squared below, so its sign drops out: aEn 0.1 gives −2.303, and the term adds 0.395 · 5.30 =
  // 2.09 to the denominator.
  const double lnAEnValue = f.ln(c.aEn, lnAEn);
  const double tK = f.divide(93100 + 544 * p, 61.1 + 36.6 * x.ti + 10.9 * x.fe() -
                                                  0.95 * (x.al + x.cr - x.na - x.k) +
                                                  0.395 * lnAEnValue * lnAEnValue);
  // The quotient is in kelvin, while the result is reported in °C.
  return f.result(tK - kelvinOffset);
}

}  // namespace

Putirka2008CpxResult putirka2008Cpx(const PyroxeneCations& cpx, const Conditions& conditions) {
  Putirka2008CpxResult r;
  if (!(cpx.sum() > 0)) {
    r.pEq32a = r.tEq32d = Value::failed(reason::emptyAnalysis);
    return r;
  }
  const ClinopyroxeneComponents c = clinopyroxeneComponents(cpx);
  // Equation 32a works in kelvin, hence the offset added to the given °C.
  r.pEq32a = conditions.tempC ? equation32a(cpx, c, *conditions.tempC + kelvinOffset)
                              : Value::failed(reason::needsT);
  r.tEq32d = conditions.pressKbar ? equation32d(cpx, c, *conditions.pressKbar)
                                  : Value::failed(reason::needsP);
  flagStoichiometry(r.flags, putirka2008Label, "clinopyroxene cation sum", cpx);
  return r;
}

}  // namespace korvane::modern
