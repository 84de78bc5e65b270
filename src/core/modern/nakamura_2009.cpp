/*
 * Computes a garnet–clinopyroxene temperature from the Fe–Mg distribution between the two
 * minerals, corrected for garnet composition and pressure. An empty analysis is tested before a
 * missing pressure, so it is the reason reported when both apply. Past those exits, the divisions
 * and the logarithm go through one Formula, which also produces the final value.
 */
#include "core/modern/nakamura_2009.hpp"

namespace korvane::modern {
namespace {

constexpr const char* lnKd = "logarithm of a non-positive number (KD)";

}  // namespace

Nakamura2009Result nakamura2009(const GarnetCations& g,
                                const PyroxeneCations& cpx,
                                const Conditions& conditions) {
  Nakamura2009Result r;
  const double sum = g.ca + g.mg + g.fe2 + g.mn;
  // Negated so that a NaN sum also counts as empty.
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
  const double grs = g.ca / sum;
  const double prp = g.mg / sum;
  const double alm = g.fe2 / sum;
  const double sps = g.mn / sum;
  // Mixing terms shared by numerator and denominator. With grs 0.2, prp 0.4, alm 0.38 and sps
  // 0.02, a is 0, b is 0.004 and c is 0.0022.
  const double a = 0.5 * grs * (prp - alm - sps);
  const double b = 0.5 * grs * (prp - alm + sps);
  const double c = 0.5 * (grs + sps) * (prp - alm);
  // The clinopyroxene's Mg and Fe over Al + Fe + Mg, no Ca in the sum.
  const double cpxSum = cpx.al + cpx.fe() + cpx.mg;
  const double xMg = f.divide(cpx.mg, cpxSum);
  const double xFe = f.divide(cpx.fe(), cpxSum);
  // Garnet Fe/Mg over clinopyroxene Fe/Mg: 1.2/1.5 = 0.8 over 0.1/0.8 = 0.125 gives 6.4, and its
  // logarithm, 1.856, enters the denominator.
  const double kd = f.divide(f.divide(g.fe2, g.mg), f.divide(cpx.fe(), cpx.mg));
  const double numerator = 2784 + 14.52 * p + (2601 + 1.44 * p) * (2 * grs * prp - a) +
                           (1183 + 6.98 * p) * (grs * grs - a) - 105 * (2 * grs * alm + b) +
                           (814.6 + 3.61 * p) * (grs * grs + b) -
                           (254.6 + 8.42 * p) * (2 * prp * alm - alm * alm + c) -
                           83.6 * (prp * prp - 2 * prp * alm + c) + 1388 * sps - 462 * (xMg - xFe);
  const double denominator = f.ln(kd, lnKd) + 1.431 + 0.695 * (2 * grs * prp + grs * grs - 2 * a) +
                             0.203 * (grs * grs - 2 * grs * alm) + 0.922 * sps;
  r.t = f.result(f.divide(numerator, denominator) - kelvinOffset);
  return r;
}

}  // namespace korvane::modern
