// The phengite barometer's reference mica, shared by its calibration and
// page tests.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/numbers/real.hpp"

namespace korvane::testing {

// A Si-rich phengite (Si 3.3) at 500 °C, no pressure yet.
inline void setSiRichPhengiteAt500C(Evaluation& e) {
  e.msSi = Real(3.3);
  e.tempC = Real(500);
  e.pressKbar = Real(0);
  e.msPointName = "PHG-HP1";
}

}  // namespace korvane::testing
