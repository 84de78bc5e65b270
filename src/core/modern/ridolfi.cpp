/*
 * Turns one amphibole into five pressures, a temperature, and one selected pressure with its error
 * estimate and a quality verdict. The cations are first rescaled to thirteen, and everything after
 * that reads the rescaled values, so the rescaling must come first. The five pressures are kept in
 * MPa for the selection rules and reported in kbar. Selection needs all five to be finite, whereas
 * the temperature and the filter do not depend on them.
 */
#include "core/modern/ridolfi.hpp"

#include <algorithm>
#include <cmath>

namespace korvane::modern {
namespace {

// Every species, Ca, Na, K, F and Cl included, scaled by 13/(Si…Mg).
AmphiboleCations onThirteenCations(const AmphiboleCations& a) {
  // The caller must have ruled out a zero sum. A sum of 12.8 gives a factor of 1.0156.
  const double s = 13 / a.sumSiToMg();
  return {a.si * s, a.ti * s, a.al * s, a.cr * s, a.fe * s, a.mn * s,
          a.mg * s, a.ca * s, a.na * s, a.k * s,  a.f * s,  a.cl * s};
}

// Ridolfi & Renzulli (2012) eqs. 1a–1e: the constant, then Si, Ti, Al, Fe,
// Mg, Ca, Na, K.
struct Barometer {
  double c0, si, ti, al, fe, mg, ca, na, k;
  bool exponential;  // P = exp(L) rather than L
};
// In the order 1a to 1e, which the pressure arrays in ridolfi and the arguments of choose rely on.
constexpr std::array<Barometer, 5> barometers{{
    {125.9332115, -9.587571403, -10.11615567, -8.173455128, -9.226076274, -8.793390507, -1.6658613,
     2.48347198, 2.519184959, true},
    {38.722545085, -2.695663047, -2.35647038717941, -1.30063975020919, -2.7779767369382,
     -2.48384821395444, -0.661386638563983, -0.270530207793162, 0.111696322092308, true},
    {24023.367332, -1925.298250, -1720.63250944418, -1478.53847391822, -1843.19249824537,
     -1746.94437497404, -158.279055907371, -40.4443246813322, 253.51576430265, false},
    {26105.7092067, -1991.93398583468, -3034.9724955129, -1472.2242262718, -2454.76485311127,
     -2125.79095875747, -830.644984403603, 2708.82902160291, 2204.10480275638, false},
    {26.5426319326957, -1.20851740386237, -3.85930939071001, -1.10536070667051, -2.90677947035468,
     -2.64825741548332, 0.513357584438019, 2.9751971464851, 1.81467032749331, true},
}};

double pressureMPa(const Barometer& b, const AmphiboleCations& c) {
  const double l = b.c0 + b.si * c.si + b.ti * c.ti + b.al * c.al + b.fe * c.fe + b.mg * c.mg +
                   b.ca * c.ca + b.na * c.na + b.k * c.k;
  return b.exponential ? std::exp(l) : l;
}

// rule is the number of the rule that held, kept apart from the equation because several rules
// pick the same one.
struct Choice {
  int rule;
  const char* equation;
  double pMPa;
};

// Ridolfi (2021): the first rule that holds picks the pressure.
Choice choose(double p1a, double p1b, double p1c, double p1d, double p1e) {
  // Relative gap between 1a and 1e. Take 1a to 1e as 500, 450, 480, 600 and 450 MPa: x is 0.1 and
  // d is 150, so rules 1 to 9 fail and rule 10 picks (480 + 600)/2 = 540 MPa.
  const double x = (p1a - p1e) / p1a;
  const double d = p1d - p1b;
  const double bc = (p1b + p1c) / 2;
  const double cd = (p1c + p1d) / 2;
  if (p1b < 335)
    return {1, "1b", p1b};
  if (p1b < 399)
    return {2, "(1b + 1c)/2", bc};
  if (p1c < 415)
    return {3, "1c", p1c};
  if (p1d < 470)
    return {4, "1c", p1c};
  // From here on 1b is at least 399, 1c at least 415 and 1d at least 470 MPa, so the remaining
  // rules compare the equations with each other. Moving one of them up would change which rule
  // wins.
  if (x > 0.22)
    return {5, "(1c + 1d)/2", cd};
  if (d > 350)
    return {6, "1e", p1e};
  if (d > 210)
    return {7, "1d", p1d};
  if (d < 75)
    return {8, "1c", p1c};
  if (x < -0.2)
    return {9, "(1b + 1c)/2", bc};
  if (x > 0.05)
    return {10, "(1c + 1d)/2", cd};
  return {11, "1a", p1a};
}

// The quality filter; returns whether the analysis passes every criterion
// but the APE, which the caller adds.
bool filter(const AmphiboleInput& input, const AmphiboleCations& c, Flags& flags) {
  const char* label = ridolfiFilterLabel;
  // The verdict is whether the count has grown, so a criterion counts only if its failure adds a
  // flag.
  const std::size_t before = flags.size();
  const double charge =
      4 * (c.si + c.ti) + 3 * (c.al + c.cr) + 2 * (c.fe + c.mn + c.mg + c.ca) + c.na + c.k;
  // A charge short of 46 is made up by turning Fe2+ into Fe3+, one charge per atom: 45.4 needs 0.6
  // Fe3+. If that exceeds the iron present, fe2 goes negative and is flagged below.
  const double fe3 = charge > 46 ? 0 : 46 - charge;
  const double fe2 = c.fe - fe3;
  if (input.analysis) {
    const AmphiboleAnalysis& a = *input.analysis;
    const double sp = a.cationMolesSiToMg;
    const double h2o = (2 - c.f - c.cl) * sp * 17 / 26;
    // sp/13 turns cations per formula into moles. Fe2O3 holds two Fe, hence 26 here and 13 for
    // FeO.
    const double fe2o3 = fe3 * sp * oxideInfo(Oxide::Fe2O3).formulaWeight / 26;
    const double feo = fe2 * sp * oxideInfo(Oxide::FeO).formulaWeight / 13;
    // F and Cl replace oxygen.
    const double total =
        a.total - a.ironOxides + h2o + fe2o3 + feo - (0.42107 * a.f + 0.22564 * a.cl);
    flags.atLeast(label, "input total", a.total, 90, 2, "wt%");
    flags.range(label, "total", total, 98.5, 102, 2, "wt%");
  }
  flags.atMost(label, "charge", charge, 46.5, 2);
  flags.atLeast(label, "Fe2+", fe2, 0, 3);
  // Avoids dividing by zero or a negative sum when the Fe2+ estimate is negative.
  if (c.mg + fe2 > 0) {
    flags.atLeast(label, "Mg#", 100 * c.mg / (c.mg + fe2), 54, 1);
  }
  flags.range(label, "Ca", c.ca, 1.5, 2.05, 2);
  // Ca plus as much Na as fits below 2. Ca 1.8 with Na 0.5 gives 2.0, but with Na 0.1 it gives 1.9
  // and is flagged. Ca above 2 gives exactly 2, as the second term turns negative.
  flags.atLeast(label, "B", c.ca + std::min(c.na, 2 - c.ca), 1.99, 3);
  // Taken before the remark below, so an amphibole given as ions can still pass.
  const bool passes = flags.size() == before;
  if (!input.analysis) {
    flags.remark(label, "totals not checked: the amphibole was given as ions");
  }
  return passes;
}

}  // namespace

RidolfiResult ridolfi(const AmphiboleInput& input, const Conditions& conditions) {
  RidolfiResult r;
  if (!(input.cations.sumSiToMg() > 0)) {
    r.p1a = r.p1b = r.p1c = r.p1d = r.p1e = r.t = r.p2021 = r.ape2021 =
        Value::failed(reason::emptyAnalysis);
    return r;
  }
  const AmphiboleCations c = onThirteenCations(input.cations);
  std::array<double, 5> mpa{};
  // Pointers into r, in barometer order, let the loop fill the five named members.
  std::array<Value*, 5> kbar{&r.p1a, &r.p1b, &r.p1c, &r.p1d, &r.p1e};
  bool allFinite = true;
  for (std::size_t i = 0; i < barometers.size(); ++i) {
    mpa[i] = pressureMPa(barometers[i], c);
    *kbar[i] = finiteValue(mpa[i] / 100);
    // One failed pressure, such as an overflowing exponential, rules out the selection.
    allFinite = allFinite && kbar[i]->computed();
  }

  if (conditions.pressKbar) {
    Formula formula;
    // The fit takes the logarithm of MPa, hence the factor of 100 on kbar.
    const double lnP = formula.ln(100 * *conditions.pressKbar);
    r.t = formula.result(8899.682 - 691.423 * c.si - 391.548 * c.ti - 666.149 * c.al -
                         636.484 * c.fe - 584.021 * c.mg - 23.215 * c.ca + 79.971 * c.na -
                         104.134 * c.k + 78.993 * lnP);
  } else {
    r.t = Value::failed(reason::needsP);
  }

  r.passesFilter = filter(input, c, r.flags);
  // Comparisons with NaN are all false, so an unguarded NaN could fall through to rule 11.
  if (allFinite) {
    const Choice choice = choose(mpa[0], mpa[1], mpa[2], mpa[3], mpa[4]);
    r.rule2021 = choice.rule;
    r.equation2021 = choice.equation;
    r.p2021 = finiteValue(choice.pMPa / 100);
    Formula formula;
    // Difference between 1a and the selected pressure as a percentage of their mean: 500 and 540
    // MPa give 200 · 40/1040 = 7.7 %.
    r.ape2021 =
        formula.result(formula.divide(200 * std::abs(mpa[0] - choice.pMPa), mpa[0] + choice.pMPa));
    // The filter has already returned its verdict, so a large error has to clear it here as well
    // as add the flag.
    if (r.ape2021.computed() && r.ape2021.number() > 60) {
      r.flags.atMost(ridolfiFilterLabel, "APE", r.ape2021.number(), 60, 1, "%");
      r.passesFilter = false;
    }
  } else {
    r.p2021 = r.ape2021 = Value::failed(reason::notFinite);
  }
  return r;
}

}  // namespace korvane::modern
