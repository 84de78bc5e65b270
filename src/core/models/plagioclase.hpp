// Plagioclase albite and anorthite fractions and activities of six models.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

struct PlagioclaseResults {
  // Mole fractions
  Single xAn, xAb;
  // Hodges & Royden (1984)
  Single aAnHR84, aAbHR84;
  // Orville (1972)
  Single aAnO72;
  // Newton et al. (1980)
  Single gamAnN80, gamAbN80, aAnN80, aAbN80;
  // Newton (1983)
  Single gamAnN83, aAnN83;
  // Paria et al. (1988)
  Single aAnP88;
  // Kerrick & Darken (1975), ideal Al-avoidance
  Single aAbKD75, aAnKD75;
};

void computePlagioclaseActivities(Evaluation& e);
const ResultPages& plagioclaseActivityPages();

}  // namespace korvane
