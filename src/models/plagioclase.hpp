// Plagioclase albite and anorthite fractions and activities of six models.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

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

inline PlagioclaseResults plagioclaseResults;

inline Single& xAn = plagioclaseResults.xAn;
inline Single& xAb = plagioclaseResults.xAb;
inline Single& aAnHR84 = plagioclaseResults.aAnHR84;
inline Single& aAbHR84 = plagioclaseResults.aAbHR84;
inline Single& aAnO72 = plagioclaseResults.aAnO72;
inline Single& gamAnN80 = plagioclaseResults.gamAnN80;
inline Single& gamAbN80 = plagioclaseResults.gamAbN80;
inline Single& aAnN80 = plagioclaseResults.aAnN80;
inline Single& aAbN80 = plagioclaseResults.aAbN80;
inline Single& gamAnN83 = plagioclaseResults.gamAnN83;
inline Single& aAnN83 = plagioclaseResults.aAnN83;
inline Single& aAnP88 = plagioclaseResults.aAnP88;
inline Single& aAbKD75 = plagioclaseResults.aAbKD75;
inline Single& aAnKD75 = plagioclaseResults.aAnKD75;

void computePlagioclaseActivities();
void showPlagioclaseActivities();
const ResultPages& plagioclaseActivityPages();

}  // namespace korvane
