/*
 * Computes a two-pyroxene temperature from the enstatite activities of both pyroxenes at a given
 * pressure, returning early with a reason when either analysis is empty or the pressure is absent.
 */
#include "core/modern/taylor_1998.hpp"

namespace korvane::modern {
namespace {

constexpr const char* lnAEnCpx = "logarithm of a non-positive number (aEn of the clinopyroxene)";
constexpr const char* lnAEnOpx = "logarithm of a non-positive number (aEn of the orthopyroxene)";

// Enstatite activity on the charge-balance Al split.
double enstatiteActivity(const PyroxeneCations& x) {
  // The two shares always add up to the total Al. With Al 0.10, Na 0.02 and no Cr or Ti, alVI is
  // 0.06, alIV is 0.04 and t is 0.98.
  const double alVI = (x.al - x.cr - 2 * x.ti + x.na) / 2;
  const double alIV = (x.al + x.cr + 2 * x.ti - x.na) / 2;
  const double t = 1 - alIV / 2;
  return (1 - x.ca - x.na) * (1 - alVI - x.cr - x.ti) * t * t;
}

}  // namespace

Taylor1998Result taylor1998(const PyroxeneCations& cpx,
                            const PyroxeneCations& opx,
                            const Conditions& conditions) {
  Taylor1998Result r;
  if (!(cpx.sum() > 0 && opx.sum() > 0)) {
    r.t = Value::failed(reason::emptyAnalysis);
    return r;
  }
  if (!conditions.pressKbar) {
    r.t = Value::failed(reason::needsP);
    return r;
  }
  const double p = *conditions.pressKbar;
  Formula f;
  const double lnKd =
      f.ln(enstatiteActivity(cpx), lnAEnCpx) - f.ln(enstatiteActivity(opx), lnAEnOpx);
  const double xTs = cpx.al + cpx.cr - cpx.na;
  // The pressure term is in kbar and the quotient in kelvin, so the offset comes off only
  // afterwards.
  const double tK = f.divide(24787 + 67.8 * p,
                             15.67 + 14.37 * cpx.ti + 3.69 * cpx.fe() - 3.25 * xTs + lnKd * lnKd);
  r.t = f.result(tK - kelvinOffset);
  return r;
}

}  // namespace korvane::modern
