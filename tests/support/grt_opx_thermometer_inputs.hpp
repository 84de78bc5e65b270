// The garnet-orthopyroxene thermometer's reference pair, shared by its
// calibration and page tests.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "support/assemblages.hpp"

namespace korvane::testing {

// Two-pyroxene granulite at 8 kbar: the granulite garnet and orthopyroxene.
inline void setGranulitePair(Evaluation& e) {
  setGranuliteGarnet(e);
  setGranuliteOrthopyroxene(e);
  e.gasR = 8.3143;
  e.pressKbar = 8;
}

}  // namespace korvane::testing
