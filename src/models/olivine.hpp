// Olivine fayalite and forsterite fractions and activities of three models.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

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

inline OlivineResults olivineResults;

inline Single& xFeOl = olivineResults.xFeOl;
inline Single& xMgOl = olivineResults.xMgOl;
inline Single& aFaE80 = olivineResults.aFaE80;
inline Single& aFoE80 = olivineResults.aFoE80;
inline Single& gamFaWK = olivineResults.gamFaWK;
inline Single& gamFoWK = olivineResults.gamFoWK;
inline Single& aFaWK = olivineResults.aFaWK;
inline Single& aFoWK = olivineResults.aFoWK;
inline Single& gamFaOW = olivineResults.gamFaOW;
inline Single& gamFoOW = olivineResults.gamFoOW;
inline Single& aFaOW = olivineResults.aFaOW;
inline Single& aFoOW = olivineResults.aFoOW;

void computeOlivineActivities();
void showOlivineActivities();
const ResultPages& olivineActivityPages();

}  // namespace korvane
