/*
 * Computes two amphibole–plagioclase temperatures from one pressure. The amphibole is first
 * rescaled by a factor that also sets its Fe3+, then split into site fractions, which both
 * thermometers read along with the plagioclase An and Ab. Each thermometer has its own Formula, so
 * one can fail while the other gives a number.
 */
#include "core/modern/holland_blundy_1994.hpp"

#include <algorithm>

namespace korvane::modern {
namespace {

constexpr double gasR = 0.0083144;  // kJ/(mol·K)

// The mean of the two groups of limits on the normalisation factor, each
// capped at 1 as Holland's own program does.
double normalisationFactor(const AmphiboleCations& a) {
  const double sum = a.sum();
  // Each limit caps one cation sum after scaling, such as Si at 8 or Ca at 2; the 1.0 stops the
  // factor from raising the cations.
  const double upper = std::min({upperLimit(16, sum), upperLimit(8, a.si),
                                 upperLimit(15, sum - a.na - a.k), upperLimit(2, a.ca), 1.0});
  // The last two limits follow from Fe3+ = 46(1 - f): a factor at or above them keeps Si + Al + Ti
  // + Fe3+ within 10 and Fe3+ within total iron.
  const double lower =
      std::max({lowerLimit(8, a.si + a.al), lowerLimit(15, sum - a.k),
                lowerLimit(12.9, sum - a.ca - a.na - a.k), lowerLimit(36, 46 - a.si - a.al - a.ti),
                lowerLimit(46, a.fe + 46)});
  return 0.5 * (upper + std::min(1.0, lower));
}

struct Plagioclase {
  double xAn, xAb;
};

Value thermometerA(const HollandBlundyFormula& h, const Plagioclase& pl, double p) {
  Formula formula;
  const double kA =
      formula.divide((27.0 / 256.0) * h.xVacancyA * h.xSiT1 * pl.xAb, h.xNaA * h.xAlT1);
  // Both branches meet at 0 for Ab 0.5; at Ab 0.4 the term is 12 · 0.36 - 3 = 1.32.
  const double yA = pl.xAb > 0.5 ? 0 : 12 * (1 - pl.xAb) * (1 - pl.xAb) - 3;
  const double tK = formula.divide(
      -76.95 + 0.79 * p + yA + 39.4 * h.xNaA + 22.4 * h.xKA + (41.5 - 2.89 * p) * h.xAlM2,
      -0.0650 - gasR * formula.ln(kA));
  return formula.result(tK - kelvinOffset);
}

Value thermometerB(const HollandBlundyFormula& h, const Plagioclase& pl, double p) {
  Formula formula;
  // Plagioclase without Ca makes this 0 and fails the logarithm; without Na it divides by zero.
  const double kB =
      formula.divide((27.0 / 64.0) * h.xNaM4 * h.xSiT1 * pl.xAn, h.xCaM4 * h.xAlT1 * pl.xAb);
  const double yB = pl.xAb > 0.5 ? 3 : 12 * (2 * pl.xAb - 1) + 3;
  const double tK = formula.divide(
      78.44 + yB - 33.6 * h.xNaM4 - (66.8 - 2.92 * p) * h.xAlM2 + 78.5 * h.xAlT1 + 9.4 * h.xNaA,
      0.0721 - gasR * formula.ln(kB));
  return formula.result(tK - kelvinOffset);
}

void flagRangeOfUse(HollandBlundy1994Result& r,
                    const HollandBlundyFormula& h,
                    const Plagioclase& pl,
                    const Conditions& conditions) {
  const char* label = hollandBlundy1994Label;
  if (conditions.pressKbar) {
    r.flags.range(label, "P", *conditions.pressKbar, 1, 15, 1, "kbar");
  }
  r.flags.range(label, "T_A", r.tA, 400, 1000, 1, "°C");
  r.flags.range(label, "T_B", r.tB, 400, 1000, 1, "°C");
  r.flags.range(label, "X_An", pl.xAn, 0.1, 0.9, 2);
  r.flags.range(label, "amphibole Si", h.si, 6.0, 7.7, 2);
  r.flags.atLeast(label, "Na(A)", h.xNaA, 0.02, 3);
  r.flags.atMost(label, "Al(M2)", 2 * h.xAlM2, 1.8, 2);
  r.flags.remark(label, "T_A holds only for quartz-bearing assemblages");
}

}  // namespace

std::optional<HollandBlundyFormula> hollandBlundy1994Formula(const AmphiboleCations& a) {
  if (!(a.sum() > 0)) {
    return std::nullopt;
  }
  HollandBlundyFormula h{};
  h.f = normalisationFactor(a);
  // Scaling by f removes 46(1 - f) positive charges against 23 oxygens, and each Fe3+ restores
  // one. With f 0.98 and Fe 2.0, Fe3+ is 0.92 and Fe2+ is 1.96 - 0.92 = 1.04.
  h.fe3 = 46 * (1 - h.f);
  h.fe2 = h.f * a.fe - h.fe3;
  h.si = h.f * a.si;
  h.al = h.f * a.al;
  const double ca = h.f * a.ca;
  const double na = h.f * a.na;
  const double k = h.f * a.k;
  const double cm = h.si + h.al + h.f * a.ti + h.fe3 + h.fe2 + h.f * a.mg + h.f * a.mn - 13;
  h.xSiT1 = (h.si - 4) / 4;
  h.xAlT1 = (8 - h.si) / 4;
  h.xAlM2 = (h.si + h.al - 8) / 2;
  h.xKA = k;
  // Ca and cm, the cations beyond 13, fill M4 first; Na takes what is left of its two places and
  // the rest goes to A. Ca 1.8, cm 0.1, Na 0.5 and K 0.1 give 0.4 Na and 0.5 vacancy on A.
  h.xVacancyA = 3 - ca - na - k - cm;
  h.xNaA = ca + na + cm - 2;
  h.xNaM4 = (2 - ca - cm) / 2;
  h.xCaM4 = ca / 2;
  return h;
}

HollandBlundy1994Result hollandBlundy1994(const AmphiboleCations& amp,
                                          const PlagioclaseCations& plagioclase,
                                          const Conditions& conditions) {
  HollandBlundy1994Result r;
  const std::optional<HollandBlundyFormula> h = hollandBlundy1994Formula(amp);
  const double plSum = plagioclase.ca + plagioclase.na + plagioclase.k;
  if (!h || !(plSum > 0)) {
    r.tA = r.tB = Value::failed(reason::emptyAnalysis);
    return r;
  }
  const Plagioclase pl{plagioclase.ca / plSum, plagioclase.na / plSum};
  if (conditions.pressKbar) {
    r.tA = thermometerA(*h, pl, *conditions.pressKbar);
    r.tB = thermometerB(*h, pl, *conditions.pressKbar);
  } else {
    r.tA = r.tB = Value::failed(reason::needsP);
  }
  // Runs without a pressure too: the composition flags still apply, and the failed temperatures
  // raise none.
  flagRangeOfUse(r, *h, pl, conditions);
  return r;
}

}  // namespace korvane::modern
