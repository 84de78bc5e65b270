// The garnet-rutile-ilmenite-plagioclase-quartz barometer's reference
// assemblage, shared by its calibration and page tests.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/numbers/real.hpp"

namespace korvane::testing {

// Garnet Fe2+ 1.80, Mg 0.75, Mn 0.10, Ca 0.35 (Ganguly & Saxena 1984 as
// modified by Moecher et al. 1988), ilmenite with xFeIlm 0.92 and
// plagioclase Na 0.62, Ca 0.36, K 0.02 (Newton et al. 1980), all at 750 °C.
inline void setGarnetIlmenitePlagioclase(Evaluation& e) {
  e.lnAGrsGSMo = Real(-6.302576);
  e.lnAAlmGSMo = Real(-1.474705);
  e.aIlm = Real(0.716393);
  e.aAnN80 = Real(0.464187);
  e.grtPointName = "G-21";
  e.ilmPointName = "IL-4";
  e.plPointName = "PL-9";
}

}  // namespace korvane::testing
