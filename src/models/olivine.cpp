// Olivine fayalite and forsterite fractions and the activities of three
// published models.
#include "models/olivine.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Section and calibration headings: shown on the page and recorded as the
// calculation reaches each block.
constexpr const char* fractionsLabel = "Molar Fractions";
// Only a page heading: no calculation block here records it.
constexpr const char* activitiesLabel = "Activities";
constexpr const char* oNeillWoodLabel = "O'Neill & Wood's model (1979)";
constexpr const char* engiLabel = "Engi's model (1980)";
constexpr const char* woodKleppaLabel =
    "Wood & Kleppa's model (1981), modif. Ghiorso et al. (1983)";

// Only Mg and Fe2+ enter the sum, so the two fractions add up to 1 whatever else the analysis
// holds. Mg 1.6 and Fe2+ 0.4 give xMgOl 0.8 and xFeOl 0.2. If both are zero the divisor is zero.
void computeMoleFractions() {
  calibrationStep(fractionsLabel);
  const Single S = olMg + olFe2;
  xFeOl = olFe2 / S;
  xMgOl = olMg / S;
}

// Engi (1980): ideal two-site mixing.
void engi1980() {
  calibrationStep(engiLabel);
  // Squared because the cation fills two sites: xFeOl 0.2 gives 0.04 and xMgOl 0.8 gives 0.64.
  aFaE80 = sq(xFeOl);
  aFoE80 = sq(xMgOl);
}

// Wood & Kleppa (1981) with the asymmetric terms of Ghiorso et al. (1983).
void woodKleppaGhiorso() {
  const Real T = tempK;
  const Real R = gasR;
  // The coefficient goes to 1 as xMgOl nears 1. At xMgOl 0.8 the numerator is 2000 · 0.2 · 0.04 =
  // 16, against 1000 · 1.4 · 0.64 = 896 for fayalite below, so the minor component departs far
  // more from ideal.
  gamFoWK = exp(2000 * (1 - xMgOl) * sq(1 - xMgOl) / (T * R));
  gamFaWK = exp(1000 * (2 * xFeOl + 1) * sq(1 - xFeOl) / (T * R));
  // The coefficient is per site, so it is squared together with the fraction.
  aFaWK = sq(gamFaWK * xFeOl);
  aFoWK = sq(gamFoWK * xMgOl);
}

// Wipes the results of an earlier olivine. A calculated coefficient comes from exp of a
// non-negative number and is at least 1, so 0 cannot be mistaken for one.
void clearWoodKleppaGhiorso() {
  gamFoWK = 0;
  gamFaWK = 0;
  aFaWK = 0;
  aFoWK = 0;
}

// O'Neill & Wood (1979): the parameter of 990 is in calories.
void oNeillWood1979() {
  gasR = gasConstant;
  const Real T = tempK;
  const Real R = gasR;
  // Dividing by 4.184 turns R·T from joules into calories to match the parameter, which is the
  // same as using about 4142 J.
  gamFoOW = exp(990 * sq(xMgOl) / (T * R / 4.184));
  gamFaOW = exp(990 * sq(xFeOl) / (T * R / 4.184));
  aFaOW = sq(gamFaOW * xFeOl);
  aFoOW = sq(gamFoOW * xMgOl);
}

// Same rule as for the other non-ideal model: a coefficient of 0 means not calculated.
void clearONeillWood1979() {
  gamFoOW = 0;
  gamFaOW = 0;
  aFaOW = 0;
  aFoOW = 0;
}

std::string olivinePoint() {
  return olPointName;
}

ResultPage olivinePage() {
  return {.frameTop = 2,
          .frameBodyRows = 17,
          .title = "OLIVINE ACTIVITIES",
          .lines = {
              pointLine(5, "Olivine Pt: ", olivinePoint),
              temperatureLine(6, 7, "Temperature (ºC) :", "######.##", tempC),
              headingLine(8, fractionsLabel),
              ruleLine(9),
              valueLine(10, 5, "X Fe (2) = ", "X Fe (2)", xFeOl),
              valueLine(10, 30, "X Mg     = ", "X Mg", xMgOl),
              headingLine(12, activitiesLabel),
              ruleLine(13),
              headingLine(14, oNeillWoodLabel),
              valueLine(15, 5, "a Fa     = ", "a Fa", aFaOW),
              valueLine(15, 30, "τ Fa     = ", "τ Fa", gamFaOW),
              valueLine(16, 5, "a Fo     = ", "a Fo", aFoOW),
              valueLine(16, 30, "τ Fo     = ", "τ Fo", gamFoOW),
              headingLine(17, engiLabel),
              valueLine(18, 5, "a Fa     = ", "a Fa", aFaE80),
              valueLine(18, 30, "a Fo     = ", "a Fo", aFoE80),
              headingLine(19, woodKleppaLabel),
              valueLine(20, 5, "a Fa     = ", "a Fa", aFaWK),
              valueLine(20, 30, "τ Fa     = ", "τ Fa", gamFaWK),
              valueLine(21, 5, "a Fo     = ", "a Fo", aFoWK),
              valueLine(21, 30, "τ Fo     = ", "τ Fo", gamFoWK),
          }};
}

}  // namespace

// The fractions must come first, as all three models read them. Engi's model needs no temperature
// and is calculated in every case.
void computeOlivineActivities() {
  computeMoleFractions();
  engi1980();
  // Without a temperature both non-ideal models are set to 0.
  calibrationStep(woodKleppaLabel);
  // The test is on Celsius although the model divides by tempK, so 0 ºC and below counts as no
  // temperature.
  if (tempC > 0) {
    woodKleppaGhiorso();
  } else {
    clearWoodKleppaGhiorso();
  }
  // Recorded before the test, so the label is noted whether the model is calculated or cleared.
  calibrationStep(oNeillWoodLabel);
  if (tempC > 0) {
    oNeillWood1979();
  } else {
    clearONeillWood1979();
  }
  showOlivineActivities();  // draws the pages only when showActivities is 1
}

void showOlivineActivities() {
  if (showActivities != 1) {
    return;
  }
  showResultPages(olivineActivityPages());
}

const ResultPages& olivineActivityPages() {
  // Built once, on the first call, and reused for every later olivine.
  static const ResultPages pages{olivinePage()};
  return pages;
}

}  // namespace korvane
