// The garnet-ilmenite pair that the garnet-ilmenite thermometer tests and
// its page tests start from.
#pragma once

#include "core/evaluation/evaluation.hpp"

namespace korvane::testing {

// Amphibolite garnet Fe2+ 2.2, Mg 0.35, Mn 0.25, Ca 0.2 with ilmenite
// Fe2+ 0.93, Mg 0.03, Mn 0.02, Ca 0, as the garnet and ilmenite models
// leave them (six digits).
inline void setAmphibolitePair(Evaluation& e) {
  e.xAlm = 0.733333;
  e.xSps = 0.0833333;
  e.xGrs = 0.0666667;
  e.xFeIlm = 0.94898;
  e.xMnIlm = 0.0204082;
  e.gasR = 8.3143;
  e.grtPointName = "GRT-2";
  e.ilmPointName = "ILM-1";
}

}  // namespace korvane::testing
