/*
 * Computes one temperature in °C from garnet and clinopyroxene cations and a pressure. An empty
 * analysis or a missing pressure returns early with its reason; otherwise each division and the
 * logarithm go through one Formula, which also makes the final Value.
 */
#include "core/modern/krogh_ravna_2000.hpp"

namespace korvane::modern {
namespace {

constexpr const char* lnKd = "logarithm of a non-positive number (KD)";

}  // namespace

KroghRavna2000Result kroghRavna2000(const GarnetCations& g,
                                    const PyroxeneCations& cpx,
                                    const Conditions& conditions) {
  KroghRavna2000Result r;
  const double sum = g.ca + g.mn + g.fe2 + g.mg;
  // Negated as a whole so that a NaN sum is refused as well.
  if (!(sum > 0 && cpx.sum() > 0)) {
    r.t = Value::failed(reason::emptyAnalysis);
    return r;
  }
  if (!conditions.pressKbar) {
    r.t = Value::failed(reason::needsP);
    return r;
  }
  const double p = *conditions.pressKbar;
  Formula f;
  const double xCa = g.ca / sum;
  const double xMn = g.mn / sum;
  const double xMg = f.divide(g.mg, g.mg + g.fe2);
  // With garnet Fe/Mg 1.5 and clinopyroxene Fe/Mg 0.25, KD is 6, and the divisor below is ln 6 +
  // 1.223, about 3.01.
  const double kd = f.divide(f.divide(g.fe2, g.mg), f.divide(cpx.fe2, cpx.mg));
  const double tK =
      f.divide(1939.9 + 3270 * xCa - 1396 * xCa * xCa + 3319 * xMn - 3535 * xMn * xMn + 1105 * xMg -
                   3561 * xMg * xMg + 2324 * xMg * xMg * xMg + 16.94 * p,
               f.ln(kd, lnKd) + 1.223);
  r.t = f.result(tK - kelvinOffset);
  return r;
}

}  // namespace korvane::modern
