// The eclogite that the garnet-clinopyroxene-plagioclase-quartz barometer
// tests and its page tests start from.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "support/assemblages.hpp"

namespace korvane::testing {

// The eclogite garnet and omphacite with a retrograde plagioclase Ca 0.25,
// Na 0.73, K 0.02, at 750 °C; the anorthite activities are worked out from
// the plagioclase model formulas (six digits).
inline void setEclogiteAssemblage(Evaluation& e) {
  setEclogiteGarnet(e);
  setEclogiteOmphacite(e);
  e.aAnN80 = 0.308249;
  e.aAnKD75 = 0.0976562;
  e.tempC = 750;
  e.tempK = 1023.15;
  e.plPointName = "PL-9";
}

}  // namespace korvane::testing
