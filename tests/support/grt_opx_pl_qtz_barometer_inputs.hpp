// The garnet-orthopyroxene-plagioclase-quartz barometer's reference
// assemblage, shared by its calibration and page tests.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "support/assemblages.hpp"

namespace korvane::testing {

// Granulite at 800 °C: the granulite garnet, orthopyroxene and plagioclase.
inline void setOrthopyroxeneGranulite(Evaluation& e) {
  setGranuliteGarnet(e);
  setGranuliteOrthopyroxene(e);
  setGranulitePlagioclase(e);
  e.tempC = 800;
  e.tempK = 1073.15;
}

}  // namespace korvane::testing
