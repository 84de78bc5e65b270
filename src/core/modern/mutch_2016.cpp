#include "core/modern/mutch_2016.hpp"

#include <algorithm>

namespace korvane::modern {
namespace {

// What remains of the five C sites goes to C, the rest to B.
void fillC(double cation, double filled, double& onC, double& onB) {
  if (filled >= 5) {
    onC = 0;
  } else if (filled + cation < 5) {
    onC = cation;
  } else {
    onC = 5 - filled;
  }
  onB = cation - onC;
}

// Two thirds of the tightest upper limit and one third of the tightest lower
// limit, with no reset to 1.
double normalisationFactor(const Mutch2016Sites& s) {
  const double sum = s.sum();
  const double na = s.naA + s.naB;
  const double upper =
      std::min({upperLimit(16, sum), upperLimit(8, s.si), upperLimit(15, sum - s.kA - na + s.mnB),
                upperLimit(2, s.caB), 1.0});
  const double lower = std::max({lowerLimit(8, s.si + s.alT + s.alC), lowerLimit(15, sum - s.kA),
                                 lowerLimit(13, sum - s.kA - na - s.mnB - s.mnC - s.caB),
                                 lowerLimit(36, 46 - s.alT - s.alC - s.si - s.tiC),
                                 lowerLimit(46, s.fe2C + s.fe2B + 46)});
  return (2.0 / 3.0) * upper + (1.0 / 3.0) * lower;
}

}  // namespace

Mutch2016Sites mutch2016Sites(const AmphiboleCations& a, double fe3, double fe2) {
  Mutch2016Sites s{};
  s.si = a.si;
  if (a.si + a.al > 8) {
    s.alT = 8 - a.si;
    s.alC = a.si + a.al - 8;
  } else {
    s.alT = a.al;
    s.alC = 0;
  }
  s.tiC = a.ti;
  s.crC = a.cr;
  s.fe3C = fe3;
  s.caB = a.ca;
  s.kA = a.k;
  // Mg fills C up to five after the high-charge cations (5 − B0, not
  // 5 − Al_C + Ti_C + Cr_C + Fe3_C, which overfills C).
  const double highCharge = s.alC + s.tiC + s.crC + s.fe3C;
  if (highCharge + a.mg > 5) {
    s.mgC = 5 - highCharge;
    s.mgB = a.mg - s.mgC;
  } else {
    s.mgC = a.mg;
    s.mgB = 0;
  }
  const double withMg = highCharge + s.mgC;
  fillC(fe2, withMg, s.fe2C, s.fe2B);
  fillC(a.mn, withMg + s.fe2C, s.mnC, s.mnB);
  const double b = s.mgB + s.fe2B + s.mnB + s.caB;
  if (b + a.na > 2) {
    s.naB = 2 - b;
    s.naA = a.na - s.naB;
  } else {
    s.naB = a.na;
    s.naA = 0;
  }
  return s;
}

Mutch2016Result mutch2016(const AmphiboleCations& amp) {
  Mutch2016Result r;
  if (!(amp.sum() > 0)) {
    r.p = Value::failed(reason::emptyAnalysis);
    return r;
  }
  r.f = normalisationFactor(mutch2016Sites(amp, 0, amp.fe));
  r.al = r.f * amp.al;
  r.p = finiteValue(0.5 + 0.331 * r.al + 0.995 * r.al * r.al);
  r.flags.range(mutch2016Label, "P", r.p, 0.8, 10, 2, "kbar");
  r.flags.remark(mutch2016Label, "holds only for the near-solidus granitic assemblage");
  return r;
}

}  // namespace korvane::modern
