// The pyroxene components Putirka (2008) and Wang et al. (2021) read, on
// six oxygens with all iron as Fe2+. DiHd and FmAl2SiO6 are not clipped at
// 0, as in Putirka's own spreadsheets, with which the equations were fitted.
#pragma once

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"

namespace korvane::modern {

struct ClinopyroxeneComponents {
  double alIV;  // 2 − Si, negative when Si > 2
  double alVI;  // Al − AlIV, 0 when negative
  double jd, caTs, caTi, crCaTs, diHd, enFs, di;
  double aEn;   // (1 − Ca − Na − K)·(1 − ½(Al + Cr + Na + K))
  double feII;  // Fe − (Na + AlIV − AlVI − 2Ti − Cr), Wang et al. (2021)
  double nct;   // Wang et al. (2021)
  double fe3;   // charge balance, max(0, Na + AlIV − AlVI − 2Ti − Cr)
};
ClinopyroxeneComponents clinopyroxeneComponents(const PyroxeneCations& cpx);

struct OrthopyroxeneComponents {
  double alIV, alVI;
  double fmAl2SiO6, fm2Si2O6, en, di;
  double fe3;  // charge balance, as for the clinopyroxene
};
OrthopyroxeneComponents orthopyroxeneComponents(const PyroxeneCations& opx);

// Flags an analysis far from stoichiometry: cation sum on 6 O outside 3.98–4.02.
void flagStoichiometry(Flags& flags,
                       const char* calibration,
                       const char* quantity,
                       const PyroxeneCations& pyroxene);

}  // namespace korvane::modern
