/*
 * Evaluates two thermometers and two barometers on a coexisting clinopyroxene and orthopyroxene,
 * and tests whether their Fe–Mg exchange fits equilibrium. Both analyses must be non-empty, or
 * every value fails. The components of each mineral are derived once and passed to the equations
 * together with the raw cations. Each equation has its own Formula, so a failed step in one does
 * not spoil the others.
 */
#include "core/modern/putirka_2008_two_pyroxene.hpp"

#include <limits>

#include "core/modern/pyroxene_components.hpp"

namespace korvane::modern {
namespace {

constexpr const char* lnEnFsRatio = "logarithm of a non-positive number (EnFs/Fm2Si2O6)";
constexpr const char* lnMgCpx = "logarithm of a non-positive number (clinopyroxene Mg)";

// Holds the cations by reference and the components by value, so it must not outlive the two
// analyses it was built from.
struct Pair {
  const PyroxeneCations& cpx;
  const PyroxeneCations& opx;
  ClinopyroxeneComponents c;
  OrthopyroxeneComponents o;
};

// Eq. 36: T(K) = 273.15 + 10^4/[…], so the bracket gives °C.
Value equation36(const Pair& x, double p) {
  Formula f;
  // Shared form with equation 37: EnFs 0.2 over Fm2Si2O6 0.8 is 0.25, whose logarithm −1.386
  // raises this bracket by 2.72 and so lowers the temperature.
  const double lnRatio = f.ln(f.divide(x.c.enFs, x.o.fm2Si2O6), lnEnFsRatio);
  const double bracket = 11.2 - 1.96 * lnRatio - 3.3 * x.cpx.ca - 25.8 * x.c.crCaTs +
                         33.2 * x.opx.mn - 23.6 * x.opx.na - 2.08 * x.o.en - 8.33 * x.o.di -
                         0.05 * p;
  return f.result(f.divide(1e4, bracket));
}

Value equation37(const Pair& x, double p) {
  Formula f;
  const double lnRatio = f.ln(f.divide(x.c.enFs, x.o.fm2Si2O6), lnEnFsRatio);
  // Clinopyroxene Mg enters both through its logarithm and through Mg/(Mg + Fe), so an Mg-free
  // analysis has no defined result.
  const double bracket = 13.4 - 3.4 * lnRatio + 5.59 * f.ln(x.cpx.mg, lnMgCpx) -
                         8.8 * f.divide(x.cpx.mg, x.cpx.mg + x.cpx.fe()) + 23.85 * x.opx.mn +
                         6.48 * x.o.fmAl2SiO6 - 2.38 * x.c.di - 0.044 * p;
  return f.result(f.divide(1e4, bracket));
}

// Enstatite activity in the orthopyroxene, on its charge-balance Fe3+.
double enstatiteActivity(Formula& f, const PyroxeneCations& opx, const OrthopyroxeneComponents& o) {
  const double halfMg = 0.5 * opx.mg;
  // Fe3+ is taken out of the iron here and counted in the second fraction below instead.
  const double halfFe2 = 0.5 * (opx.fe() - o.fe3);
  // Product of two Mg fractions. Mg 1.7, Fe 0.2, no Fe3+ or Ti, Na + Ca + Mn 0.06 and AlVI + Cr
  // 0.05 give 0.85/1.01 · 0.85/1.00 = 0.715.
  return f.divide(halfMg, halfFe2 + halfMg + opx.na + opx.ca + opx.mn) *
         f.divide(halfMg, halfMg + halfFe2 + opx.ti + o.alVI + opx.cr + o.fe3);
}

// Diopside activity in the clinopyroxene, on its charge-balance Fe3+.
double diopsideActivity(Formula& f, const PyroxeneCations& cpx, const ClinopyroxeneComponents& c) {
  return f.divide(cpx.ca, cpx.ca + 0.5 * cpx.mg + 0.5 * (cpx.fe() - c.fe3) + cpx.mn + cpx.na);
}

// Opx Ca 0.04 with cpx Ca 0.8 gives 0.04/0.2 = 0.2. Equation 38 then adds 1.19/0.2 = 5.95 kbar,
// and equation 39 subtracts 1.66/0.2 = 8.3. The callers divide by this ratio, so an orthopyroxene
// without Ca leaves them a zero divisor.
double caPartition(Formula& f, const Pair& x) {
  return f.divide(x.opx.ca, 1 - x.cpx.ca);
}

// Reads neither pressure nor temperature, so it is evaluated for any pair of non-empty analyses.
Value equation38(const Pair& x) {
  Formula f;
  const double kf = caPartition(f, x);
  return f.result(-279.8 + 293 * x.o.alVI + 455 * x.opx.na + 229 * x.opx.cr + 519 * x.o.fm2Si2O6 -
                  563 * x.o.en + 371 * x.o.di + 327 * enstatiteActivity(f, x.opx, x.o) +
                  f.divide(1.19, kf));
}

// T in °C, as the equation was fitted.
Value equation39(const Pair& x, double t) {
  Formula f;
  const double kf = caPartition(f, x);
  return f.result(-94.25 + 0.045 * t + 187.7 * x.o.alVI + 246.8 * x.o.fm2Si2O6 - 212.5 * x.o.en +
                  127.5 * enstatiteActivity(f, x.opx, x.o) - 69.4 * x.c.enFs -
                  133.9 * diopsideActivity(f, x.cpx, x.c) - f.divide(1.66, kf));
}

double feMgExchange(const PyroxeneCations& cpx, const PyroxeneCations& opx) {
  // Every quantity that ends up in a divisor must be positive. Clinopyroxene Fe may be 0, which
  // gives a ratio of 0.
  if (!(cpx.mg > 0 && opx.mg > 0 && opx.fe() > 0)) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  return (cpx.fe() / cpx.mg) / (opx.fe() / opx.mg);
}

}  // namespace

Putirka2008TwoPyroxeneResult putirka2008TwoPyroxene(const PyroxeneCations& cpx,
                                                    const PyroxeneCations& opx,
                                                    const Conditions& conditions) {
  Putirka2008TwoPyroxeneResult r;
  if (!(cpx.sum() > 0 && opx.sum() > 0)) {
    r.tEq36 = r.tEq37 = r.pEq38 = r.pEq39 = Value::failed(reason::emptyAnalysis);
    // The default of 0 would read as a real ratio.
    r.kdFeMg = std::numeric_limits<double>::quiet_NaN();
    return r;
  }
  const Pair pair{cpx, opx, clinopyroxeneComponents(cpx), orthopyroxeneComponents(opx)};
  if (conditions.pressKbar) {
    r.tEq36 = equation36(pair, *conditions.pressKbar);
    r.tEq37 = equation37(pair, *conditions.pressKbar);
  } else {
    r.tEq36 = r.tEq37 = Value::failed(reason::needsP);
  }
  r.pEq38 = equation38(pair);
  r.pEq39 = conditions.tempC ? equation39(pair, *conditions.tempC) : Value::failed(reason::needsT);

  // Fe/Mg of 0.12/0.8 = 0.15 in clinopyroxene and 0.2/1.6 = 0.125 in orthopyroxene give 1.2, which
  // is 0.11 from the expected 1.09.
  r.kdFeMg = feMgExchange(cpx, opx);
  r.flags.near(putirka2008Label, "KD(Fe–Mg)", r.kdFeMg, 1.09, 0.14, 2);
  flagStoichiometry(r.flags, putirka2008Label, "clinopyroxene cation sum", cpx);
  flagStoichiometry(r.flags, putirka2008Label, "orthopyroxene cation sum", opx);
  return r;
}

}  // namespace korvane::modern
