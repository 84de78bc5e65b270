// The garnet-olivine-plagioclase-quartz barometer's reference assemblage,
// shared by its calibration and page tests.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "support/assemblages.hpp"

namespace korvane::testing {

// Fayalitic granulite at 800 °C: the granulite garnet and plagioclase with
// olivine Fe2+ 1.3, Mg 0.7 (aFa = 0.65²).
inline void setFayaliticGranulite(Evaluation& e) {
  setGranuliteGarnet(e);
  setGranulitePlagioclase(e);
  e.aFaE80 = 0.4225;
  e.tempC = 800;
  e.olPointName = "OL-1";
}

}  // namespace korvane::testing
