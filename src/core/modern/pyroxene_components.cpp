/*
 * Splits pyroxene cations into end-member components in sequence, each step consuming what earlier
 * ones left, so the assignments cannot be reordered. Clinopyroxene and orthopyroxene have separate
 * schemes but share the charge-balance Fe3+.
 */
#include "core/modern/pyroxene_components.hpp"

#include <algorithm>

namespace korvane::modern {
namespace {

// A negative balance means no Fe3+ is needed and becomes 0.
double chargeBalanceFe3(const PyroxeneCations& p, double alIV, double alVI) {
  return std::max(0.0, p.na + alIV - alVI - 2 * p.ti - p.cr);
}

}  // namespace

ClinopyroxeneComponents clinopyroxeneComponents(const PyroxeneCations& p) {
  ClinopyroxeneComponents c{};
  const double fe = p.fe();
  c.alIV = 2 - p.si;
  c.alVI = std::max(0.0, p.al - c.alIV);
  // Jadeite takes AlVI first and CaTs gets the rest. Si 1.9, Al 0.2 and Na 0.04 give AlIV 0.1,
  // AlVI 0.1, Jd 0.04, CaTs 0.06 and CaTi 0.02.
  c.jd = std::min(p.na, c.alVI);
  c.caTs = c.alVI >= p.na ? c.alVI - p.na : 0;
  c.caTi = c.alIV >= c.caTs ? (c.alIV - c.caTs) / 2 : 0;
  c.crCaTs = p.cr / 2;
  c.diHd = p.ca - c.caTs - c.caTi - c.crCaTs;
  c.enFs = (fe + p.mg - c.diHd) / 2;
  c.di = c.diHd * p.mg / (p.mg + p.mn + fe);
  c.aEn = (1 - p.ca - p.na - p.k) * (1 - 0.5 * (p.al + p.cr + p.na + p.k));
  // The same balance as fe3 but unclipped, so a negative one puts feII above the total iron.
  c.feII = fe - (p.na + c.alIV - c.alVI - 2 * p.ti - p.cr);
  c.nct = 1.4844 * c.alVI /
          (1.4844 * c.alVI + 7.7408 * p.ti + 1.1675 * p.cr + 1.0604 * fe + 0.0387 * p.mn -
           0.0628 * p.mg);
  c.fe3 = chargeBalanceFe3(p, c.alIV, c.alVI);
  return c;
}

OrthopyroxeneComponents orthopyroxeneComponents(const PyroxeneCations& p) {
  OrthopyroxeneComponents o{};
  const double fe = p.fe();
  o.alIV = 2 - p.si;
  o.alVI = std::max(0.0, p.al - o.alIV);
  o.fmAl2SiO6 = o.alVI - p.na - p.cr;
  // A negative FmAl2SiO6, from Na + Cr above AlVI, raises this value.
  o.fm2Si2O6 = (fe + p.mg + p.mn - p.ti - o.fmAl2SiO6 - p.ca) / 2;
  o.en = o.fm2Si2O6 * p.mg / (p.mg + fe + p.mn);
  o.di = p.ca * p.mg / (p.mg + fe + p.mn);
  o.fe3 = chargeBalanceFe3(p, o.alIV, o.alVI);
  return o;
}

void flagStoichiometry(Flags& flags,
                       const char* calibration,
                       const char* quantity,
                       const PyroxeneCations& pyroxene) {
  flags.range(calibration, quantity, pyroxene.sum(), 3.98, 4.02, 3);
}

}  // namespace korvane::modern
