// The amphibolite that the garnet-amphibole-plagioclase-quartz barometer
// tests and its page tests start from.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/numbers/real.hpp"
#include "support/assemblages.hpp"

namespace korvane::testing {

// Amphibolite at 650 °C: the amphibolite garnet, hornblende and
// plagioclase.
inline void setAmphiboliteAt650(Evaluation& e) {
  setAmphiboliteGarnet(e);
  setAmphiboliteHornblende(e);
  setAmphibolitePlagioclase(e);
  e.tempC = Real(650);
  e.tempK = Real(923.15);
  e.grtPointName = "G7";
  e.ampPointName = "A3";
  e.plPointName = "P11";
}

}  // namespace korvane::testing
