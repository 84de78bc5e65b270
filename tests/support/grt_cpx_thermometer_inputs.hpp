// The eclogite pair that the garnet-clinopyroxene thermometer tests and its
// page tests start from.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "support/assemblages.hpp"

namespace korvane::testing {

// Eclogite at 20 kbar: the eclogite garnet and omphacite.
inline void setEclogitePair(Evaluation& e) {
  setEclogiteGarnet(e);
  setEclogiteOmphacite(e);
  e.pressKbar = 20;
}

}  // namespace korvane::testing
