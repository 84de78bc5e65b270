/*
 * Converts amphibole cations into three pressures in kbar that do not depend on each other. One
 * check on the Si to Mg sum guards them together, and a missing temperature fails just the value
 * that needs it.
 */
#include "core/modern/al_in_hornblende.hpp"

#include <cmath>

namespace korvane::modern {

double ridolfiAl(const AmphiboleCations& amp) {
  return 13 * amp.al / amp.sumSiToMg();
}

AlInHornblendeResult alInHornblende(const AmphiboleCations& amp, const Conditions& conditions) {
  AlInHornblendeResult r;
  // Written as a negated test so that a NaN sum fails too.
  if (!(amp.sumSiToMg() > 0)) {
    r.schmidt1992 = r.andersonSmith1995 = r.ridolfi2010 = Value::failed(reason::emptyAnalysis);
    return r;
  }
  const double al = amp.al;
  r.schmidt1992 = finiteValue(-3.01 + 4.76 * al);

  if (conditions.tempC) {
    const double t = *conditions.tempC;
    // The correction is zero at 675 °C; with Al 2 and 760 °C it takes 1.51 off 6.51, giving 5.00
    // kbar.
    r.andersonSmith1995 =
        finiteValue(4.76 * al - 3.01 - ((t - 675) / 85) * (0.530 * al + 0.005294 * (t - 675)));
  } else {
    r.andersonSmith1995 = Value::failed(reason::needsT);
  }

  // 19.209·exp(1.438·Al*) MPa
  r.ridolfi2010 = finiteValue(19.209 * std::exp(1.438 * ridolfiAl(amp)) / 100);

  r.flags.range(schmidt1992Label, "P", r.schmidt1992, 2.5, 13, 2, "kbar");
  r.flags.remark(schmidt1992Label, granitoidAssemblageRemark);
  r.flags.remark(andersonSmith1995Label, granitoidAssemblageRemark);
  r.flags.remark(ridolfi2010Label, granitoidAssemblageRemark);
  return r;
}

}  // namespace korvane::modern
