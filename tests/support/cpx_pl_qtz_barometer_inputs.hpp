// The granulite that the clinopyroxene-plagioclase-quartz barometer tests
// and its page tests start from.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/numbers/real.hpp"

namespace korvane::testing {

// Granulite clinopyroxene Si 1.905, Al 0.165, Cr 0.002, Ti 0.012, Fe2+
// 0.215, Fe3+ 0.040, Mg 0.720, Mn 0.006, Ca 0.870, Na 0.040 with
// plagioclase Na 0.54, Ca 0.45, K 0.01 at 800 °C, as the pyroxene and
// plagioclase models leave them (xAlM1 0.07, Newton et al. 1980 a An).
inline void setGranuliteClinopyroxenePlagioclase(Evaluation& e) {
  e.tempC = Real(800);
  e.tempK = Real(1073.15);
  e.aCaTs = Real(0.062462);
  e.xCaM2 = Real(0.892308);
  e.aAnN80 = Real(0.557782);
  e.xAn = Real(0.45);
  e.xAb = Real(0.54);
  e.cpxPointName = "GR-CPX3";
  e.plPointName = "GR-PL1";
}

}  // namespace korvane::testing
