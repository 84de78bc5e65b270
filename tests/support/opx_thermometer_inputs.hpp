// The orthopyroxene thermometer's reference orthopyroxene, shared by its
// calibration and page tests.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/numbers/real.hpp"
#include "support/assemblages.hpp"

namespace korvane::testing {

// The garnet lherzolite orthopyroxene at 35 kbar.
inline void setGarnetLherzoliteOpx(Evaluation& e) {
  setGarnetLherzoliteOrthopyroxene(e);
  e.pressKbar = Real(35);
  e.opxPointName = "LZ-OPX2";
}

}  // namespace korvane::testing
