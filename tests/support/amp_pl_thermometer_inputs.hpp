// The amphibolite that the amphibole-plagioclase thermometer tests and its
// page tests start from.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/numbers/real.hpp"
#include "support/assemblages.hpp"

namespace korvane::testing {

// Amphibolite at 6 kbar: the amphibolite hornblende and plagioclase.
inline void setAmphiboliteAt6Kbar(Evaluation& e) {
  setAmphiboliteHornblende(e);
  setAmphibolitePlagioclase(e);
  e.pressKbar = Real(6);
  e.ampPointName = "HBL-2";
  e.plPointName = "PL-2r";
}

}  // namespace korvane::testing
