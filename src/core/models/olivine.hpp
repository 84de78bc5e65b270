// Olivine fayalite and forsterite fractions and activities of three models.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

struct OlivineResults {
  // Mole fractions
  Single xFeOl, xMgOl;
  // Engi (1980)
  Single aFaE80, aFoE80;
  // Wood & Kleppa (1981) modified by Ghiorso et al. (1983)
  Single gamFaWK, gamFoWK, aFaWK, aFoWK;
  // O'Neill & Wood (1979)
  Single gamFaOW, gamFoOW, aFaOW, aFoOW;
};

void computeOlivineActivities(Evaluation& e);
const ResultPages& olivineActivityPages();

}  // namespace korvane
