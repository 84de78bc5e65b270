/*
 * Evaluates a temperature and a pressure from one clinopyroxene, each from the other quantity as
 * given in the conditions, never from the value just computed. Either one can therefore fail while
 * the other succeeds. The Cr activity is worked out once, stored in the result, and used by both
 * the barometer and the reliability flag.
 */
#include "core/modern/nimis_taylor_2000.hpp"

namespace korvane::modern {
namespace {

constexpr const char* lnAEn = "logarithm of a non-positive number (aEn)";
constexpr const char* lnCrNumber = "logarithm of a non-positive number (Cr#/T)";
constexpr const char* noCaCrTs = "a_CaCrTs ≤ 0";

Value thermometer(const PyroxeneCations& x, double p) {
  Formula f;
  // With Ca 0.8, Na 0.1, Al 0.1 and Cr 0.03 this is 0.1 · 0.885 = 0.0885. Ca + Na above 1 normally
  // makes it negative, and its logarithm is then undefined.
  const double aEn = (1 - x.ca - x.na) * (1 - (x.al + x.cr + x.na) / 2);
  const double lnA = f.ln(aEn, lnAEn);
  const double tK = f.divide(23166 + 39.28 * p, 13.25 + 15.35 * x.ti + 4.50 * x.fe() -
                                                    1.55 * (x.al + x.cr - x.na) + lnA * lnA);
  return f.result(tK - kelvinOffset);
}

// T in K.
Value barometer(double crNumber, double aCaCrTs, double tK) {
  // Checked ahead of the logarithm so that the failure names the activity as its cause.
  if (!(aCaCrTs > 0)) {
    return Value::failed(noCaCrTs);
  }
  Formula f;
  return f.result(-(tK / 126.9) * f.ln(aCaCrTs) + 15.483 * f.ln(crNumber / tK, lnCrNumber) +
                  tK / 71.38 + 107.8);
}

}  // namespace

NimisTaylor2000Result nimisTaylor2000(const PyroxeneCations& cpx, const Conditions& conditions) {
  NimisTaylor2000Result r;
  if (!(cpx.sum() > 0)) {
    r.t = r.p = Value::failed(reason::emptyAnalysis);
    return r;
  }
  // Without Cr and Al the ratio would be 0/0; 0 makes the activity 0 as well, which the barometer
  // rejects.
  const double crNumber = cpx.cr + cpx.al > 0 ? cpx.cr / (cpx.cr + cpx.al) : 0;
  // Cr 0.03, Al 0.09 and Na 0.1 give Cr# 0.25 and an activity of 0.03 − 0.02025 = 0.00975.
  r.aCaCrTs = cpx.cr - 0.81 * crNumber * cpx.na;
  r.t = conditions.pressKbar ? thermometer(cpx, *conditions.pressKbar)
                             : Value::failed(reason::needsP);
  r.p = conditions.tempC ? barometer(crNumber, r.aCaCrTs, *conditions.tempC + kelvinOffset)
                         : Value::failed(reason::needsT);

  if (r.aCaCrTs > 0) {
    r.flags.atLeast(nimisTaylor2000Label, "a_CaCrTs", r.aCaCrTs, 0.003, 4, "", "unreliable");
  }
  r.flags.atMost(nimisTaylor2000Label, "clinopyroxene Na", cpx.na, 0.25, 3, "",
                 "omphacite, not Cr-diopside grown with garnet and orthopyroxene");
  return r;
}

}  // namespace korvane::modern
