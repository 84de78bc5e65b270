// The garnet-hornblende pair that the garnet-amphibole thermometer tests and
// its page tests start from.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "support/assemblages.hpp"

namespace korvane::testing {

// The amphibolite garnet and hornblende.
inline void setAmphiboliteGarnetHornblende(Evaluation& e) {
  setAmphiboliteGarnet(e);
  setAmphiboliteHornblende(e);
  e.grtPointName = "GRT-C4";
  e.ampPointName = "HBL-12";
}

}  // namespace korvane::testing
