/*
 * Checks the olivine model, which gives ideal activities and two sets of non-ideal activities with
 * their coefficients. Composition and temperature go into the evaluation e,
 * computeOlivineActivities fills the results there, and the tests compare them with worked values
 * or with the printed page. The ideal activities need composition alone, while the non-ideal ones
 * also depend on the temperature, so the cases vary both.
 */
#include "core/models/olivine.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/working.hpp"
#include "platform/backend.hpp"
#include "support/expectations.hpp"
#include "support/golden_screen.hpp"
#include "support/model_state.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

// Expected values below were worked out from the published formulas with
// python3 used as a calculator, every stored value rounded to single
// precision as the program stores it.

using testing::expectValues;
using testing::failureCodeLeavingNoPage;

class OlivineModel : public testing::ModelTest<OlivineResults> {
 protected:
  // Celsius and kelvin are set separately, so a test can give a pair that does not follow from one
  // another, such as 0 °C with 0 K.
  void setOlivine(double fe2, double mg, double celsius, double kelvin) {
    e.olFe2 = fe2;
    e.olMg = mg;
    // Ni does not enter the fractions: 0.2 / (0.2 + 1.8) gives exactly the expected XFe of 0.1.
    e.olNi = 0.01;
    e.tempC = celsius;
    e.tempK = kelvin;
    e.gasR = 8.3143;
  }
  // Derives the kelvin value for the ordinary cases, so 900 °C becomes 1173.15 K.
  void setOlivine(double fe2, double mg, double celsius) {
    setOlivine(fe2, mg, celsius, 273.15 + celsius);
  }
};

TEST_F(OlivineModel, ReferenceAnalysisAt900C) {
  setOlivine(0.2, 1.8, 900);
  computeOlivineActivities(e);
  // The ideal activities are squared fractions, 0.1² = 0.01 and 0.9² = 0.81. The non-ideal ones
  // square fraction times coefficient: (0.1 · 1.10479)² = 0.0122055 for aFaWK.
  expectValues({
      {"xFeOl", e.xFeOl, 0.1},
      {"xMgOl", e.xMgOl, 0.9},
      {"aFaE80", e.aFaE80, 0.010000000707805157},
      {"aFoE80", e.aFoE80, 0.809999942779541},
      {"gamFoWK", e.gamFoWK, 1.0002050399780273},
      {"gamFaWK", e.gamFaWK, 1.1047866344451904},
      {"aFaWK", e.aFaWK, 0.012205535545945168},
      {"aFoWK", e.aFoWK, 0.810332179069519},
      {"gamFoOW", e.gamFoOW, 1.4105497598648071},
      {"gamFaOW", e.gamFaOW, 1.0042556524276733},
      {"aFaOW", e.aFaOW, 0.010085294023156166},
      {"aFoOW", e.aFoOW, 1.6116169691085815},
  });
}

// The test is on the Celsius temperature: at or below 0 °C both non-ideal
// models are 0, whatever tempK holds.
TEST_F(OlivineModel, NoTemperatureGivesZeroNonIdealActivities) {
  for (const double celsius : {0.0, -10.0}) {
    SCOPED_TRACE(celsius);
    // A run at 800 °C first leaves non-zero coefficients behind, so the zeros checked below must
    // have been written by the second run.
    setOlivine(1.0, 1.0, 800);
    computeOlivineActivities(e);
    // The second round pairs -10 °C with 263.15 K, which shows that a positive kelvin value does
    // not switch the non-ideal models on.
    setOlivine(0.2, 1.8, celsius, celsius == 0 ? 0 : 273.15 + celsius);
    computeOlivineActivities(e);
    expectValues(
        {{"aFaE80", e.aFaE80, 0.010000000707805157}, {"aFoE80", e.aFoE80, 0.809999942779541}});
    for (const Single* s :
         {&e.gamFaWK, &e.gamFoWK, &e.aFaWK, &e.aFoWK, &e.gamFaOW, &e.gamFoOW, &e.aFaOW, &e.aFoOW}) {
      EXPECT_EQ(s->value(), 0.0f);
    }
  }
}

TEST_F(OlivineModel, PureForsterite) {
  setOlivine(0, 2, 900);
  computeOlivineActivities(e);
  EXPECT_FLOAT_EQ(e.gamFoWK.value(), 1.0f);
  EXPECT_FLOAT_EQ(e.aFoWK.value(), 1.0f);
  EXPECT_FLOAT_EQ(e.gamFaOW.value(), 1.0f);
  // exp(990·4.184/(8.3143·T)) at T = 1173.15 K
  EXPECT_FLOAT_EQ(e.gamFoOW.value(), 1.529079854855742f);
}

// xFe = xMg = 0.5 at 1000 K: exp(500/(T·R)) and exp(250/(T·R)).
TEST_F(OlivineModel, EquimolarOlivineAt1000K) {
  // Kelvin is passed outright, so the exponent does not rest on the sum 273.15 + 726.85: 500 /
  // (1000 · 8.3143) = 0.06014, whose exponential is 1.06198.
  setOlivine(1, 1, 726.85, 1000);
  computeOlivineActivities(e);
  EXPECT_FLOAT_EQ(e.gamFaWK.value(), 1.0619824069572474f);
  EXPECT_FLOAT_EQ(e.gamFoWK.value(), 1.0305253063157873f);
}

TEST_F(OlivineModel, AllZeroAnalysisFailsAndKeepsEveryResult) {
  setOlivine(0.2, 1.8, 900);
  computeOlivineActivities(e);
  const OlivineResults before = static_cast<OlivineResults&>(e);
  // Ni is still 0.01 here, yet the run fails, because the divisor is Fe2+ plus Mg.
  setOlivine(0, 0, 900);
  EXPECT_EQ(failureCodeLeavingNoPage([&] { computeOlivineActivities(e); }, "OLIVINE"),
            divisionByZero);
  expectKept(before, {&OlivineResults::xFeOl, &OlivineResults::xMgOl, &OlivineResults::aFaE80,
                      &OlivineResults::gamFoWK, &OlivineResults::aFoOW});
}

TEST_F(OlivineModel, PageMatchesItsGoldenScreen) {
  setOlivine(0.2, 1.8, 900);
  e.olPointName = "OL-04";
  testing::ScriptedScreen screen;
  testing::showPagesUntilKeysRunOut(e, computeOlivineActivities, olivineActivityPages);
  EXPECT_EQ(screen.text(3, 31, 18), "OLIVINE ACTIVITIES");
  EXPECT_EQ(screen.text(5, 5, 17), "Olivine Pt: OL-04");
  EXPECT_EQ(screen.text(6, 7, 27), "Temperature (ºC) :   900.00");
  EXPECT_EQ(screen.text(16, 5, 44), "a Fo     =    1.612      τ Fo     =    1.411");
  // Rows 16 and 20 belong to different models: 1.612 and 1.411 are aFoOW and gamFoOW, while 1.105
  // is gamFaWK.
  EXPECT_EQ(screen.text(20, 30, 19), "τ Fa     =    1.105");
  testing::expectGoldenScreen(screen, "models/olivine_page1.txt");
}

TEST_F(OlivineModel, ModelDrawsNoScreen) {
  setOlivine(0.2, 1.8, 900);
  EXPECT_EQ(failureCodeLeavingNoPage([&] { computeOlivineActivities(e); }, "OLIVINE"), 0);
}

}  // namespace
}  // namespace korvane
