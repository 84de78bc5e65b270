// The granulite that the garnet-clinopyroxene-orthopyroxene-plagioclase-
// quartz barometer tests and its page tests start from.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "support/assemblages.hpp"

namespace korvane::testing {

// Two-pyroxene granulite at 800 °C: the granulite garnet, orthopyroxene and
// plagioclase with clinopyroxene Si 1.92, Al 0.10, Cr 0.005, Ti 0.01,
// Fe2+ 0.25, Fe3+ 0.04, Mg 0.72, Mn 0.01, Ca 0.88, Na 0.04, whose copies are
// worked out from the pyroxene model formulas (six digits).
inline void setTwoPyroxeneGranulite(Evaluation& e) {
  setGranuliteGarnet(e);
  setGranuliteOrthopyroxene(e);
  setGranulitePlagioclase(e);
  e.cpxAHd = 0.215173;
  e.cpxADi = 0.619699;
  e.tempC = 800;
  e.tempK = 1073.15;
  e.cpxPointName = "CPX-4";
}

}  // namespace korvane::testing
