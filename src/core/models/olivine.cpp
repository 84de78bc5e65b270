// Olivine fayalite and forsterite fractions and the activities of three
// published models.
#include "core/models/olivine.hpp"

#include "core/evaluation/evaluation.hpp"

namespace korvane {
namespace {

// Section and calibration headings: shown on the page and recorded as the
// calculation reaches each block.
constexpr const char* fractionsLabel = "Molar Fractions";
constexpr const char* activitiesLabel = "Activities";
constexpr const char* oNeillWoodLabel = "O'Neill & Wood's model (1979)";
constexpr const char* engiLabel = "Engi's model (1980)";
constexpr const char* woodKleppaLabel =
    "Wood & Kleppa's model (1981), modif. Ghiorso et al. (1983)";

void computeMoleFractions(Evaluation& e) {
  e.trail.step(fractionsLabel);
  const Single S = e.olMg + e.olFe2;
  e.xFeOl = e.olFe2 / S;
  e.xMgOl = e.olMg / S;
}

// Engi (1980): ideal two-site mixing.
void engi1980(Evaluation& e) {
  e.trail.step(engiLabel);
  e.aFaE80 = sq(e.xFeOl);
  e.aFoE80 = sq(e.xMgOl);
}

// Wood & Kleppa (1981) with the asymmetric terms of Ghiorso et al. (1983).
void woodKleppaGhiorso(Evaluation& e) {
  const Real T = e.tempK;
  const Real R = e.gasR;
  e.gamFoWK = exp(2000 * (1 - e.xMgOl) * sq(1 - e.xMgOl) / (T * R));
  e.gamFaWK = exp(1000 * (2 * e.xFeOl + 1) * sq(1 - e.xFeOl) / (T * R));
  e.aFaWK = sq(e.gamFaWK * e.xFeOl);
  e.aFoWK = sq(e.gamFoWK * e.xMgOl);
}

void clearWoodKleppaGhiorso(Evaluation& e) {
  e.gamFoWK = 0;
  e.gamFaWK = 0;
  e.aFaWK = 0;
  e.aFoWK = 0;
}

// O'Neill & Wood (1979): symmetric regular solution with the parameter of
// 990 in calories, divided by R·T/4.184. Each end member's coefficient grows
// with the square of the other component's fraction.
void oNeillWood1979(Evaluation& e) {
  e.gasR = gasConstant;
  const Real T = e.tempK;
  const Real R = e.gasR;
  e.gamFoOW = exp(990 * sq(e.xFeOl) / (T * R / 4.184));
  e.gamFaOW = exp(990 * sq(e.xMgOl) / (T * R / 4.184));
  e.aFaOW = sq(e.gamFaOW * e.xFeOl);
  e.aFoOW = sq(e.gamFoOW * e.xMgOl);
}

void clearONeillWood1979(Evaluation& e) {
  e.gamFoOW = 0;
  e.gamFaOW = 0;
  e.aFaOW = 0;
  e.aFoOW = 0;
}

ResultPage olivinePage() {
  return {.frameTop = 2,
          .frameBodyRows = 17,
          .title = "OLIVINE ACTIVITIES",
          .lines = {
              pointLine(5, "Olivine Pt: ", {{"", MineralCode::OL}}),
              temperatureLine(6, 7, "Temperature (ºC) :", "######.##", &Evaluation::tempC),
              headingLine(8, fractionsLabel),
              ruleLine(9),
              valueLine(10, 5, "X Fe (2) = ", "X Fe (2)", &Evaluation::xFeOl),
              valueLine(10, 30, "X Mg     = ", "X Mg", &Evaluation::xMgOl),
              headingLine(12, activitiesLabel),
              ruleLine(13),
              headingLine(14, oNeillWoodLabel),
              valueLine(15, 5, "a Fa     = ", "a Fa", &Evaluation::aFaOW),
              valueLine(15, 30, "τ Fa     = ", "τ Fa", &Evaluation::gamFaOW),
              valueLine(16, 5, "a Fo     = ", "a Fo", &Evaluation::aFoOW),
              valueLine(16, 30, "τ Fo     = ", "τ Fo", &Evaluation::gamFoOW),
              headingLine(17, engiLabel),
              valueLine(18, 5, "a Fa     = ", "a Fa", &Evaluation::aFaE80),
              valueLine(18, 30, "a Fo     = ", "a Fo", &Evaluation::aFoE80),
              headingLine(19, woodKleppaLabel),
              valueLine(20, 5, "a Fa     = ", "a Fa", &Evaluation::aFaWK),
              valueLine(20, 30, "τ Fa     = ", "τ Fa", &Evaluation::gamFaWK),
              valueLine(21, 5, "a Fo     = ", "a Fo", &Evaluation::aFoWK),
              valueLine(21, 30, "τ Fo     = ", "τ Fo", &Evaluation::gamFoWK),
          }};
}

}  // namespace

void computeOlivineActivities(Evaluation& e) {
  computeMoleFractions(e);
  engi1980(e);
  // Without a temperature both non-ideal models are set to 0.
  e.trail.step(woodKleppaLabel);
  if (e.tempC > 0) {
    woodKleppaGhiorso(e);
  } else {
    clearWoodKleppaGhiorso(e);
  }
  e.trail.step(oNeillWoodLabel);
  if (e.tempC > 0) {
    oNeillWood1979(e);
  } else {
    clearONeillWood1979(e);
  }
}

const ResultPages& olivineActivityPages() {
  static const ResultPages pages{olivinePage()};
  return pages;
}

}  // namespace korvane
