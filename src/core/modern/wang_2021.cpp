/*
 * Gives a pressure and a temperature from one clinopyroxene analysis, each by its own regression,
 * so that neither result feeds the other.
 */
#include "core/modern/wang_2021.hpp"

#include "core/modern/pyroxene_components.hpp"

namespace korvane::modern {
namespace {

constexpr const char* lnAlVI = "logarithm of a non-positive number (AlVI)";

Value equation1(const PyroxeneCations& x, const ClinopyroxeneComponents& c) {
  Formula f;
  // The logarithm is taken even when nct is zero, so alVI has to be positive whatever its weight
  // in the sum.
  return f.result(-7.9509 * c.nct * f.ln(c.alVI, lnAlVI) + 0.6492 * x.si - 5.9522 * x.fe() -
                  11.1942 * x.mg - 24.2802 * x.ca + 108.663 * x.na + 25.0019);
}

Value equation2(const PyroxeneCations& x, const ClinopyroxeneComponents& c, double h2o) {
  return finiteValue(312.4395 * c.nct + 230.5194 * x.ti - 568.698 * x.al - 3212 * x.mn -
                     476.386 * x.mg - 710.883 * x.ca - 651.019 * c.feII - 23.384 * h2o + 2321.929);
}

}  // namespace

Wang2021Result wang2021(const PyroxeneCations& cpx, const Conditions& conditions) {
  Wang2021Result r;
  if (!(cpx.sum() > 0)) {
    r.pEq1 = r.tEq2 = Value::failed(reason::emptyAnalysis);
    return r;
  }
  const ClinopyroxeneComponents c = clinopyroxeneComponents(cpx);
  r.pEq1 = equation1(cpx, c);
  // Only the temperature needs the melt's water; without it the pressure above still stands.
  r.tEq2 =
      conditions.h2oMelt ? equation2(cpx, c, *conditions.h2oMelt) : Value::failed(reason::needsH2O);
  // An empty analysis has returned by now, so its cation sum is never flagged.
  flagStoichiometry(r.flags, wang2021Label, "clinopyroxene cation sum", cpx);
  return r;
}

}  // namespace korvane::modern
