// The spinel lherzolite that the clinopyroxene-olivine(-spinel) thermometer
// tests and its page tests start from.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/numbers/real.hpp"
#include "support/assemblages.hpp"

namespace korvane::testing {

// The spinel lherzolite at 15 kbar with clinopyroxene Si 1.88, Al 0.28, Cr 0.03,
// Ti 0.015, Fe2+ 0.08, Fe3+ 0.02, Mg 0.86, Mn 0.002, Ca 0.78, Na 0.09 as the
// pyroxene model leaves it (single precision).
inline void setSpinelLherzoliteWithClinopyroxene(Evaluation& e) {
  e.pxFe2M1 = Real(0.0659574419260025);
  e.pxMgM1 = Real(0.7090425491333008);
  e.xNonMgM1 = Real(0.2909574508666992);
  e.aCaTs = Real(0.12034715712070465);
  e.aDi = Real(0.5333203673362732);
  setSpinelLherzoliteAt15Kbar(e);
  e.cpxPointName = "CPX-L1";
}

}  // namespace korvane::testing
