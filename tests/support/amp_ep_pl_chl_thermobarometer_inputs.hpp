// The epidote amphibolite that the amphibole-epidote-plagioclase-chlorite
// thermobarometer tests and its page tests start from.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/numbers/real.hpp"
#include "support/assemblages.hpp"

namespace korvane::testing {

// Epidote amphibolite: the amphibolite hornblende with epidote Al 2.3,
// Fe3+ 0.7.
inline void setEpidoteAmphibolite(Evaluation& e) {
  setAmphiboliteHornblende(e);
  e.epAl = Real(2.3);
  e.epFe3 = Real(0.7);
  e.ampPointName = "HBL-E1";
  e.epPointName = "EP-4";
}

}  // namespace korvane::testing
